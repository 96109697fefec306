#pragma once

#include "core/webdata/style_file.h"
#include "panels/tool_page.h"

#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace korvane {

// The CSS page of the tool panel: the style-sheet version, the selector box (offering the element
// names the HTML page publishes), the pseudo-class box, the three rule buttons, the properties of
// the version's style file, the value box and the insert button. The boxes take any text; none of
// it is checked.
//
// A rule goes in as selector, pseudo-class, "{", an empty line and "}", with the caret on the
// empty line; a declaration as property, blank, value and ";", with the caret on the "*" the
// style file marks the part to type with, or before ";" when the value is empty.
//
// Keys: Space on the property list shows the values of the property under the cursor, as a click
// does; Enter inserts it, as a double-click does, and so does Enter in the value box.
class CssPage : public ToolPage
{
    Q_OBJECT

public:
    explicit CssPage(const WindowServices &services, QWidget *parent = nullptr);

    // The chosen version; choosing it loads it.
    void loadSettings(const SettingsModel &settings) override;
    void storeSettings(SettingsModel &settings) const override;
    // The version list, then the selector box.
    std::pair<QWidget *, QWidget *> focusControls() const override;
    // The selector box offers these names, its text emptied. Names are kept as given, repeated
    // and empty ones included.
    void takeElementNames(const QStringList &names) override;

    // Loads the style file of the chosen version: the pseudo-class box gets its pseudo-classes
    // (its text emptied), the property list its properties, nothing selected. The selector and
    // value boxes are left as they are. A style file that cannot be read leaves both lists empty
    // and raises the error.
    void LoadCssVersion();
    // Inserts the frame of a rule: `prefix` ("", "." or "#"), the selector and pseudo-class texts.
    void InsertRule(QStringView prefix);
    // The value box offers the suggested values of the selected property; its text stays.
    void ShowPropertyValues();
    // Inserts the selected property with the value box's text.
    void InsertDeclaration();

    const StyleFile &styleFile() const { return m_styleFile; }
    // The properties and values of the version loaded.
    void addCompletionReference(CompletionReference &reference) const override;

    QComboBox *cmbCSSVerzie = nullptr;
    QLabel *lblSelektorTriedaID = nullptr;
    QComboBox *cmbCSSNovy = nullptr;
    QLabel *lblPseudo = nullptr;
    QComboBox *cmbCSSPseudo = nullptr;
    QPushButton *btnCSSSelektor = nullptr;
    QPushButton *btnCSSTrieda = nullptr;
    QPushButton *btnCSSIdentifikator = nullptr;
    QLabel *lblCSSVlastnosti = nullptr;
    QListWidget *lbxCSSVlastnosti = nullptr;
    QComboBox *cmbCSSHodnoty = nullptr;
    QPushButton *btnVlozitCSS = nullptr;

private:
    // The selected property, or nothing when none is selected.
    std::optional<QString> selectedProperty() const;
    void showStyleFile();

    StyleFile m_styleFile;
};

} // namespace korvane
