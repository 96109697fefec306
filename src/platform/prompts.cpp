#include "platform/prompts.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>

namespace korvane {

namespace {

QMessageBox::Icon iconOf(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Warning:
        return QMessageBox::Warning;
    case BoxKind::Error:
        return QMessageBox::Critical;
    case BoxKind::Information:
        return QMessageBox::Information;
    case BoxKind::Confirmation:
        return QMessageBox::Question;
    case BoxKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QStringList qtFileFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" means every file; on Linux many files have no dot.
        patterns.replace(QLatin1String("*.*"), QLatin1String("*"));
        out.append(parts[i] + QLatin1String(" (") + patterns + QLatin1Char(')'));
    }
    return out;
}

namespace {

// The patterns of each file type of `filter`, in order; "*.*" stands for every file.
QList<QStringList> typePatterns(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<QStringList> types;
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        QStringList patterns = parts[i].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*")) {
                p = QStringLiteral("*");
            }
        }
        types.append(patterns);
    }
    return types;
}

} // namespace

int fileTypeFor(const QString &filter, const QString &fileName)
{
    const QList<QStringList> types = typePatterns(filter);
    for (qsizetype i = 0; i < types.size(); ++i) {
        for (const QString &pattern : types[i]) {
            if (QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive)
                    .match(fileName)
                    .hasMatch()) {
                return int(i);
            }
        }
    }
    return -1;
}

QString fileTypeSuffix(const QString &filter, int index)
{
    const QList<QStringList> types = typePatterns(filter);
    if (index < 0 || index >= types.size() || types[index].isEmpty()) {
        return {};
    }
    // Only a plain "*.ext" names one extension.
    static const QRegularExpression plain(QStringLiteral("^\\*\\.([^*?\\[\\].]+)$"));
    const QRegularExpressionMatch m = plain.match(types[index].first());
    return m.hasMatch() ? m.captured(1) : QString();
}

BoxResult QtPrompts::messageBox(const MessageBoxSpec &box)
{
    QMessageBox dialog(iconOf(box.kind), box.caption, box.text, QMessageBox::NoButton, m_parent);
    QList<QPair<QAbstractButton *, BoxResult>> buttons;
    for (const BoxButton &b : box.buttons) {
        buttons.append({dialog.addButton(b.caption, QMessageBox::ActionRole), b.result});
    }
    if (!buttons.isEmpty()) {
        dialog.setDefaultButton(static_cast<QPushButton *>(buttons.first().first));
    }
    if (buttons.size() > 1) {
        // Escape and the close box answer with none of the buttons; a box of one button takes
        // that one, as the toolkit does.
        QPushButton *none = dialog.addButton(QMessageBox::Cancel);
        none->hide();
        dialog.setEscapeButton(none);
    }
    dialog.exec();
    for (const auto &[button, result] : buttons) {
        if (dialog.clickedButton() == button) {
            return result;
        }
    }
    return BoxResult::Closed;
}

QString completedFileName(const QString &folder, const QString &typed, const QString &suffix)
{
    if (suffix.isEmpty() || typed.isEmpty() || typed.contains(QLatin1Char('.')) ||
        typed.contains(QLatin1Char('"'))) {
        return typed;
    }
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(typed)) ||
        !QFileInfo::exists(dir.filePath(typed + QLatin1Char('.') + suffix))) {
        return typed;
    }
    return typed + QLatin1Char('.') + suffix;
}

namespace {

// An open dialog that completes a typed name without a dot with the default extension only when
// no file of the typed name itself exists ("Makefile" opens Makefile, "index" opens index.html).
class OpenFileDialog : public QFileDialog
{
public:
    OpenFileDialog(QWidget *parent, const QString &caption, const QString &folder,
                   const QString &suffix)
        : QFileDialog(parent, caption, folder)
        , m_suffix(suffix)
    {}

protected:
    void accept() override
    {
        if (auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            const QString completed =
                completedFileName(directory().absolutePath(), edit->text(), m_suffix);
            if (completed != edit->text()) {
                edit->setText(completed);
            }
        }
        QFileDialog::accept();
    }

private:
    QString m_suffix;
};

// Shows a file dialog set up from `spec`; the chosen files, or nullopt when cancelled.
std::optional<QStringList> runFileDialog(QFileDialog &d, const FileDialogSpec &spec)
{
    setUpFileDialog(d, spec);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return d.selectedFiles();
}

} // namespace

void setUpFileDialog(QFileDialog &d, const FileDialogSpec &spec)
{
    // Every description of ours names its patterns already ("All Files (*.*)"); the patterns the
    // dialog filters by follow it and are not shown a second time.
    d.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = qtFileFilters(spec.filter);
    d.setNameFilters(filters);
    if (d.acceptMode() == QFileDialog::AcceptSave) {
        // The type of the file saved under a new name, and a name typed without an extension
        // gets the chosen type's.
        const int type = spec.fileName.isEmpty() ? 0 : fileTypeFor(spec.filter, spec.fileName);
        if (type >= 0 && type < filters.size()) {
            d.selectNameFilter(filters[type]);
        }
        // The dialog names a type by its filter or, its patterns hidden, by its description.
        QStringList descriptions;
        for (const QString &f : filters) {
            descriptions.append(f.left(f.lastIndexOf(QLatin1String(" ("))));
        }
        const auto suffixOf = [filter = spec.filter, filters, descriptions,
                               fallback = spec.defaultSuffix](const QString &chosen) {
            const qsizetype index =
                filters.contains(chosen) ? filters.indexOf(chosen) : descriptions.indexOf(chosen);
            const QString suffix = fileTypeSuffix(filter, int(index));
            return suffix.isEmpty() ? fallback : suffix;
        };
        d.setDefaultSuffix(suffixOf(d.selectedNameFilter()));
        QObject::connect(
            &d, &QFileDialog::filterSelected, &d,
            [&d, suffixOf](const QString &chosen) { d.setDefaultSuffix(suffixOf(chosen)); });
    }
    if (!spec.fileName.isEmpty()) {
        d.selectFile(spec.fileName);
    }
}

QString QtPrompts::buttonText(Msg message) const
{
    return m_messages ? m_messages->text(message) : QString();
}

std::optional<QStringList> QtPrompts::openFiles(const FileDialogSpec &dialog)
{
    OpenFileDialog d(m_parent, dialog.title, dialog.folder, dialog.defaultSuffix);
    d.setFileMode(QFileDialog::ExistingFiles);
    if (m_messages) {
        d.setLabelText(QFileDialog::Reject, buttonText(Msg::TlZrusit));
    }
    return runFileDialog(d, dialog);
}

std::optional<QString> QtPrompts::saveFile(const FileDialogSpec &dialog)
{
    QFileDialog d(m_parent, dialog.title, dialog.folder);
    d.setAcceptMode(QFileDialog::AcceptSave);
    if (m_messages) {
        d.setLabelText(QFileDialog::Reject, buttonText(Msg::TlZrusit));
    }
    const std::optional<QStringList> chosen = runFileDialog(d, dialog);
    if (!chosen) {
        return std::nullopt;
    }
    return chosen->first();
}

std::optional<QString> QtPrompts::inputText(const QString &caption, const QString &prompt,
                                            const QString &initial)
{
    QInputDialog d(m_parent);
    d.setWindowTitle(caption);
    d.setLabelText(prompt);
    d.setTextValue(initial);
    if (m_messages) {
        d.setOkButtonText(buttonText(Msg::TlOK));
        d.setCancelButtonText(buttonText(Msg::TlZrusit));
    }
    if (d.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return d.textValue();
}

bool QtPrompts::printerSetup(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::printDialog(QPrinter &printer)
{
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QColor> QtPrompts::chooseColor(const QColor &initial, const QString &title)
{
    QColorDialog dialog(initial.isValid() ? initial : QColor(Qt::white), m_parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) {
        return std::nullopt;
    }
    return dialog.selectedColor();
}

std::optional<QFont> QtPrompts::chooseFont(const QFont &initial, const QString &title,
                                           bool fixedPitchOnly)
{
    QFontDialog dialog(initial, m_parent);
    if (!title.isEmpty()) {
        dialog.setWindowTitle(title);
    }
    if (fixedPitchOnly) {
        // The family list is filled when the dialog is made; the option alone does not filter
        // it again, setting the font does.
        dialog.setOption(QFontDialog::MonospacedFonts);
        dialog.setCurrentFont(initial);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedFont();
}

} // namespace korvane
