#pragma once

#include "core/settings/settings_keys.h"
#include "platform/named_widget.h"

#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace korvane {

class ColorButton;

// The settings dialog's controls, each registered once against the key of settings.ini it edits:
// the key whose field is the control's object name (settings_keys.cpp). Moving the model into
// the controls and the controls into the model is then one loop over what was registered, in the
// order of the key table, so a control's change handlers run in the order the file lists the
// keys, whatever order the pages were built in.
//
// Only keys of the settings pass can be bound; the window keys live in the main window. Binding a
// name the table does not know, or a window key, raises std::logic_error: a misspelt name must not
// leave a control silently unsaved.
class SettingsBindings
{
public:
    using Load = std::function<void(const SettingsModel &)>;
    using Store = std::function<void(SettingsModel &)>;

    void bind(QCheckBox *box);
    // One of two option buttons: a value read as unset leaves the button as it is, so that its
    // partner decides.
    void bind(QRadioButton *option);
    // A number field takes its range from the key.
    void bind(QSpinBox *field);
    void bind(QLineEdit *edit);
    // A choice box whose selected entry is the value, counted from 0.
    void bind(QComboBox *choice);
    void bind(ColorButton *button);
    // A list whose selected line is the value; a value that is no line leaves the selection, and
    // with no line selected the value is empty.
    void bind(QListWidget *lines);
    // What is not one control (the working font, the lines of a colouring page), loaded and stored
    // at the place of the key whose field is `field`, after what was bound there before.
    void bind(const QString &field, Load load, Store store);

    // Makes a control with the object name `field` and binds it.
    template<class W>
    W *control(QWidget *parent, const char *field)
    {
        W *w = named<W>(parent, field);
        bind(w);
        return w;
    }

    void load(const SettingsModel &settings) const;
    void store(SettingsModel &settings) const;

    // Whether something holds the key's field (the four keys of the font share one).
    bool isBound(const SettingKey &key) const;

private:
    struct Binding
    {
        const SettingKey *key;
        Load load;
        Store store;
    };
    // The value of `key` from the model into a control, and back.
    using Show = std::function<void(const SettingValue &)>;
    using Take = std::function<SettingValue()>;
    const SettingKey &keyOf(const QString &field) const;
    void add(const SettingKey &key, Load load, Store store);
    void add(const QWidget *control, Show show, Take take);
    // A control whose value is one property with a setter and a getter.
    template<class Control, class Widget, class Arg, class Value>
    void addProperty(Control *control, void (Widget::*set)(Arg), Value (Widget::*get)() const);

    std::vector<Binding> m_bindings; // in the order of the key table
};

} // namespace korvane
