/*
 * Builds the rows of the three file-form submenus, gives their actions fixed captions, and keeps
 * the line-end items ticked to match the current document. Each reopen, save and line-end row
 * captures a pointer to DocumentFiles and one value from its table, and hands that value to the
 * matching DocumentFiles command. The tables kReopenEncodings, kSaveEncodings and kLineEnds drive
 * both the rows and the captions, so an entry added to one of them gets both. followFileForm then
 * ties the line-end items to the documents' signals and re-ticks them whenever the form, the bound
 * file or the recorded caret changes.
 */
#include "app/file_form_commands.h"

#include "app/document_files.h"
#include "app/document_tabs.h"
#include "core/text/file_form.h"

#include <QAction>
#include <QActionGroup>

#include <array>
#include <iterator>
#include <span>

namespace korvane {

namespace {

// The encodings a file can be read again in and saved in; their names are the same in every
// language.
struct EncodingItem
{
    const char *name;
    const char *caption;
    TextEncoding encoding;
};
// The reopen list has no BOM entry, unlike the save list; UTF-16 maps to little-endian in both
// lists.
constexpr EncodingItem kReopenEncodings[] = {
    {"mnZnovuOtvoritUtf8", "UTF-8", TextEncoding::Utf8},
    {"mnZnovuOtvoritWindows1250", "Windows-1250", TextEncoding::Windows1250},
    {"mnZnovuOtvoritIso88592", "ISO-8859-2", TextEncoding::Iso8859_2},
    {"mnZnovuOtvoritIso88591", "ISO-8859-1", TextEncoding::Iso8859_1},
    {"mnZnovuOtvoritWindows1252", "Windows-1252", TextEncoding::Windows1252},
    {"mnZnovuOtvoritUtf16", "UTF-16", TextEncoding::Utf16LE},
};
constexpr EncodingItem kSaveEncodings[] = {
    {"mnUlozitUtf8", "UTF-8", TextEncoding::Utf8},
    {"mnUlozitUtf8Bom", "UTF-8 BOM", TextEncoding::Utf8Bom},
    {"mnUlozitWindows1250", "Windows-1250", TextEncoding::Windows1250},
    {"mnUlozitIso88592", "ISO-8859-2", TextEncoding::Iso8859_2},
    {"mnUlozitIso88591", "ISO-8859-1", TextEncoding::Iso8859_1},
    {"mnUlozitWindows1252", "Windows-1252", TextEncoding::Windows1252},
    {"mnUlozitUtf16", "UTF-16", TextEncoding::Utf16LE},
};
struct LineEndItem
{
    const char *name;
    LineEnd lineEnd;
};
constexpr LineEndItem kLineEnds[] = {
    {"mnKonceRiadkovLF", LineEnd::Lf},
    {"mnKonceRiadkovCRLF", LineEnd::CrLf},
};

} // namespace

std::vector<CommandRow> fileFormCommandRows(DocumentFiles &files)
{
    DocumentFiles *owner = &files;
    std::vector<CommandRow> rows;
    for (const EncodingItem &e : kReopenEncodings) {
        // Each handler captures its own encoding by value, so every row stays tied to its table
        // entry after the loop.
        rows.push_back({"mnZnovuOtvoritSKodovanim", e.name, {}, [owner, encoding = e.encoding] {
                            owner->ReopenWithEncoding(encoding);
                        }});
    }
    for (const EncodingItem &e : kSaveEncodings) {
        rows.push_back({"mnUlozitSKodovanim", e.name, {}, [owner, encoding = e.encoding] {
                            owner->SaveWithEncoding(encoding);
                        }});
    }
    for (const LineEndItem &l : kLineEnds) {
        rows.push_back({"mnKonceRiadkov", l.name, {}, [owner, lineEnd = l.lineEnd] {
                            owner->SetLineEnd(lineEnd);
                        }});
    }
    return rows;
}

void captionFileFormCommands(const CommandTable &commands)
{
    // One loop serves both encoding tables through spans; both tables use the same item type.
    for (const std::span<const EncodingItem> items :
         {std::span<const EncodingItem>(kReopenEncodings),
          std::span<const EncodingItem>(kSaveEncodings)}) {
        for (const EncodingItem &e : items) {
            commands.action(QLatin1String(e.name))->setText(QLatin1String(e.caption));
        }
    }
    for (const LineEndItem &l : kLineEnds) {
        // Line-end captions come from lineEndLabel, not from the table, unlike the encodings.
        commands.action(QLatin1String(l.name))->setText(lineEndLabel(l.lineEnd));
    }
}

void followFileForm(CommandTable &commands, DocumentFiles &files, DocumentTabs &documents)
{
    // The group is parented to the command table, which owns and deletes it. It is also the
    // context object of every connection below.
    auto *group = new QActionGroup(&commands);
    // Sized from the table, two here, and filled with the table's actions in the same order, so
    // items[i] matches kLineEnds[i].
    std::array<QAction *, std::size(kLineEnds)> items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = commands.action(QLatin1String(kLineEnds[i].name));
        items[i]->setCheckable(true);
        group->addAction(items[i]);
    }
    // Also after a click: the tick is the document's, whatever the click did to it. Found once:
    // this runs at every caret the documents record.
    const auto show = [items, &documents] {
        const int index = documents.currentIndex();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // With no current document (index -1), or a line end the table does not list, every
            // item is set unticked.
            items[i]->setChecked(index >= 0 &&
                                 documents.at(index).form.lineEnd == kLineEnds[i].lineEnd);
        }
    };
    // As the status bar: a document shown or opened records its caret once its form is set.
    QObject::connect(&files, &DocumentFiles::formChanged, group, show);
    QObject::connect(&files, &DocumentFiles::fileBound, group, show);
    QObject::connect(&documents, &DocumentTabs::caretRecorded, group, show);
    // A click's tick is overridden by the document's actual line end, which keeps the menu
    // truthful even if the command did not change the form.
    QObject::connect(group, &QActionGroup::triggered, group, show);
    // Called once at setup, so the ticks are right before any signal arrives.
    show();
}

} // namespace korvane
