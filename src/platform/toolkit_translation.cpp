#include "platform/toolkit_translation.h"

#include "core/l10n/messages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace korvane {

namespace {

// The standard buttons' texts as the toolkit asks for them, answered from the interface's own
// button messages (without the blanks they are padded with), which are in the language in force.
class StandardButtonTexts : public QTranslator
{
public:
    explicit StandardButtonTexts(const Messages &messages)
        : m_messages(messages)
    {}

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (!context || !sourceText || std::strcmp(context, "QPlatformTheme") != 0) {
            return {};
        }
        struct Button
        {
            const char *source;
            Msg message;
            bool accessKey;
        };
        static constexpr Button buttons[] = {
            {"OK", Msg::TlOK, false},
            {"Cancel", Msg::TlZrusit, false},
            {"&Yes", Msg::TlAno, true},
            {"&No", Msg::TlNie, true},
        };
        for (const Button &b : buttons) {
            if (std::strcmp(sourceText, b.source) == 0) {
                const QString text = m_messages.text(b.message).trimmed();
                return b.accessKey && !text.isEmpty() && !text.contains(u'&') ? u'&' + text : text;
            }
        }
        return {};
    }

    bool isEmpty() const override { return false; }

private:
    const Messages &m_messages;
};

} // namespace

ToolkitTranslation::ToolkitTranslation(QString folder)
    : m_folder(std::move(folder))
{}

ToolkitTranslation::~ToolkitTranslation()
{
    clear();
}

QString ToolkitTranslation::defaultFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool ToolkitTranslation::setLanguage(const QString &code, const Messages &messages)
{
    clear();
    if (code.isEmpty()) {
        return false;
    }
    auto catalogue = std::make_unique<QTranslator>();
    // "pt_BR" falls back to qtbase_pt.qm; the code is a plain language code, never a path.
    if (!catalogue->load(QStringLiteral("qtbase_") + code, m_folder)) {
        return false;
    }
    // Searched last installed first: the catalogue wins where it has a text, the messages fill in
    // the buttons it leaves out.
    m_buttons = std::make_unique<StandardButtonTexts>(messages);
    QCoreApplication::installTranslator(m_buttons.get());
    m_catalogue = std::move(catalogue);
    QCoreApplication::installTranslator(m_catalogue.get());
    m_language = code;
    return true;
}

void ToolkitTranslation::clear()
{
    for (std::unique_ptr<QTranslator> *t : {&m_catalogue, &m_buttons}) {
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    }
    m_language.clear();
}

} // namespace korvane
