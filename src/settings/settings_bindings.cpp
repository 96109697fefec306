/*
 * Ties dialog controls to settings keys. Each binding pairs a key with a load that shows the key's
 * value and a store that writes the control's value back. A control is matched to its key by its
 * object name. Bindings stay sorted by the key's position in settingKeys(), so load() and store()
 * run them in table order and, within one key, in the order they were added.
 */
#include "settings/settings_bindings.h"

#include "core/ini/ini_line_reader.h"
#include "settings/color_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace korvane {

namespace {

std::ptrdiff_t tableIndex(const SettingKey &key)
{
    // The key must be an element of the settingKeys() table; its index is its distance from the
    // first element.
    return &key - settingKeys().data();
}

} // namespace

const SettingKey &SettingsBindings::keyOf(const QString &field) const
{
    const SettingKey *key = findSettingField(field);
    if (!key) {
        // A control whose name matches no key throws while binding instead of being skipped.
        throw std::logic_error("no key of settings.ini is held by " + field.toStdString());
    }
    if (key->pass != SettingPass::Settings) {
        throw std::logic_error(field.toStdString() + " is a window value, not a dialog setting");
    }
    return *key;
}

void SettingsBindings::add(const SettingKey &key, Load load, Store store)
{
    // After every binding of the same or an earlier key: the table's order, and the order of
    // registration within one key.
    const auto at = std::upper_bound(
        m_bindings.begin(), m_bindings.end(), tableIndex(key),
        [](std::ptrdiff_t index, const Binding &b) { return index < tableIndex(*b.key); });
    m_bindings.insert(at, Binding{&key, std::move(load), std::move(store)});
}

void SettingsBindings::add(const QWidget *control, Show show, Take take)
{
    const SettingKey &key = keyOf(control->objectName());
    // Converts between the model and a SettingValue through the key's access, so the show and take
    // functions deal only in SettingValue.
    add(
        key, [&key, show](const SettingsModel &m) { show(key.access.get(m)); },
        [&key, take](SettingsModel &m) { key.access.set(m, take()); });
}

template<class Control, class Widget, class Arg, class Value>
void SettingsBindings::addProperty(Control *control, void (Widget::*set)(Arg),
                                   Value (Widget::*get)() const)
{
    add(
        control,
        [control, set](const SettingValue &v) {
            (control->*set)(std::get<std::remove_cvref_t<Value>>(v));
        },
        [control, get] { return SettingValue((control->*get)()); });
}

void SettingsBindings::bind(QCheckBox *box)
{
    addProperty(box, &QCheckBox::setChecked, &QCheckBox::isChecked);
}

void SettingsBindings::bind(QLineEdit *edit)
{
    // settings.ini gives a value back trimmed and unquoted; the dialog's value is taken the same
    // way, so a quoted path works before a restart as well as after it.
    add(
        edit, [edit](const SettingValue &v) { edit->setText(std::get<QString>(v)); },
        [edit] { return SettingValue(iniValueAsRead(edit->text())); });
}

void SettingsBindings::bind(QComboBox *choice)
{
    addProperty(choice, &QComboBox::setCurrentIndex, &QComboBox::currentIndex);
}

void SettingsBindings::bind(ColorButton *button)
{
    addProperty(button, &ColorButton::setColor, &ColorButton::color);
}

void SettingsBindings::bind(QRadioButton *option)
{
    add(
        option,
        [option](const SettingValue &v) {
            // A false value does not uncheck, since radio buttons of one group are cleared by
            // checking the one whose value is true.
            if (std::get<bool>(v)) {
                option->setChecked(true);
            }
        },
        [option] { return SettingValue(option->isChecked()); });
}

void SettingsBindings::bind(QSpinBox *field)
{
    const SettingKey &key = keyOf(field->objectName());
    // Only keys with a range rule give the spin box their range, and they do so here, before any
    // value is loaded into it.
    if (key.rule == SettingRule::Clamped || key.rule == SettingRule::InRangeOnly) {
        field->setRange(key.range.min, key.range.max);
    }
    addProperty(field, &QSpinBox::setValue, &QSpinBox::value);
}

void SettingsBindings::bind(QListWidget *lines)
{
    // A line stands for the value in its data where it has one (a file shown by another name),
    // else for its text.
    const auto valueOf = [](const QListWidgetItem *line) {
        const QVariant data = line->data(Qt::UserRole);
        return data.isValid() ? data.toString() : line->text();
    };
    add(
        lines,
        [lines, valueOf](const SettingValue &v) {
            const QString &wanted = std::get<QString>(v);
            for (int i = 0; i < lines->count(); ++i) {
                if (valueOf(lines->item(i)) == wanted) {
                    // The first line with the wanted value becomes current; with no match, the
                    // current row stays as it was.
                    lines->setCurrentRow(i);
                    return;
                }
            }
        },
        [lines, valueOf] {
            const QListWidgetItem *line = lines->currentItem();
            // With no current line, or one that is not selected, an empty string is stored.
            return SettingValue(line && line->isSelected() ? valueOf(line) : QString());
        });
}

void SettingsBindings::bind(const QString &field, Load load, Store store)
{
    add(keyOf(field), std::move(load), std::move(store));
}

void SettingsBindings::load(const SettingsModel &settings) const
{
    for (const Binding &b : m_bindings) {
        b.load(settings);
    }
}

void SettingsBindings::store(SettingsModel &settings) const
{
    for (const Binding &b : m_bindings) {
        b.store(settings);
    }
}

bool SettingsBindings::isBound(const SettingKey &key) const
{
    // The font's four keys share one field, bound once.
    return std::any_of(m_bindings.begin(), m_bindings.end(), [&key](const Binding &b) {
        // Compared by field name rather than by key, so every key sharing a field counts as bound
        // once any of them is.
        return std::strcmp(b.key->field, key.field) == 0;
    });
}

} // namespace korvane
