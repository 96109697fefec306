#pragma once

#include "panels/tool_page.h"

class QPushButton;
class QTreeWidget;

namespace korvane {

// The character map: one row per code 33 to 255 of code page 1250 (the code in decimal and the
// character it stands for), and the two insert commands, the character itself and its numeric
// character reference. The five codes the page leaves undefined (129, 131, 136, 144, 152) are
// listed with an empty character and insert nothing.
class CharactersPage : public ToolPage
{
    Q_OBJECT

public:
    explicit CharactersPage(const WindowServices &services, QWidget *parent = nullptr);

    std::pair<QWidget *, QWidget *> focusControls() const override;

    // The character of the selected row; nothing without a selection.
    void InsertCharacter();
    // "&#" + its Unicode code point + ";" of the selected row.
    void InsertCharacterReference();

    // The character of a code of the list; null for an undefined code.
    static QChar characterOf(int code);

    QTreeWidget *lsvZnaky = nullptr;
    QPushButton *btnVlozitZnak = nullptr;
    QPushButton *btnVlozitEntitu = nullptr;

private:
    // The character of the selected row; null when none is selected or its code is undefined.
    QChar selectedCharacter() const;
};

} // namespace korvane
