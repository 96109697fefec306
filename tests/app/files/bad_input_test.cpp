/*
 * Checks that files with awkward bytes survive an open followed by an unchanged save. Each file is
 * stored under a name holding a space, quotes and a non-ASCII letter. Each RoundTrip gives the
 * bytes put on disk and the bytes expected back, and the test also checks that only a file holding
 * NUL shows a box, a single warning.
 */
#include "core/text/long_lines.h"
#include "platform/source_editor.h"
#include "support/documents_host.h"
#include "support/param_name.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// One parameter case, named through ParamName by its name field.
struct RoundTrip
{
    const char *name;
    // The bytes written to disk before the open.
    QByteArray file;
    QByteArray saved; // what an unchanged save writes back
};

class BadInputTest : public testing::TestWithParam<RoundTrip>
{};

TEST_P(BadInputTest, OpensAndSavesWithoutLoss)
{
    DocumentsHost program;
    // The Windows form is chosen before the open, which explains the CRLF endings and the final
    // line end in the expected saved bytes.
    program.chooseWindowsForm();
    DocumentsHost &window = program;
    // The name mixes a space, an apostrophe, a double quote and a non-ASCII letter, so both the
    // path and the tab caption have to carry it intact.
    program.writeFile("odd file 'č\".html", GetParam().file);
    const QString path = program.path("odd file 'č\".html");
    // The open and the save run inside one guarded call, and what they show is read afterwards
    // from program.prompts.
    window.guarded([&] {
        window.files().OpenDocument(path);
        window.files().SaveDocument();
    });
    // Only a file holding NUL characters is warned about: saving may change it.
    const bool nul = GetParam().file.contains('\0');
    // A file without NUL must show no box at all. A file with NUL must show exactly one.
    ASSERT_EQ(program.prompts.boxes().size(), nul ? 1 : 0);
    if (nul) {
        EXPECT_EQ(program.prompts.boxes().first().kind, BoxKind::Warning);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), GetParam().saved);
    // Index 1 is the opened file's tab, next to the untitled document at index 0.
    EXPECT_EQ(window.documents().caption(1), QStringLiteral("odd file 'č\".html"));
}

// Expected results: NUL bytes survive, and a final CRLF is added after the last NUL. Invalid UTF-8
// comes back byte for byte, together with its CRLF. Lone CRs become CRLFs. A line exactly
// LongLineLimit long is kept whole and gains a CRLF. An empty file stays empty.
INSTANTIATE_TEST_SUITE_P(Files, BadInputTest,
                         testing::Values(RoundTrip{"nulBytes", QByteArray("a\0b\r\n\0", 6),
                                                   QByteArray("a\0b\r\n\0\r\n", 8)},
                                         RoundTrip{"invalidUtf8", "caf\xE9 \xC3(\r\n",
                                                   "caf\xE9 \xC3(\r\n"},
                                         RoundTrip{"loneCr", "one\rtwo\r", "one\r\ntwo\r\n"},
                                         // The longest line the editor is given whole.
                                         RoundTrip{"longLine", QByteArray(LongLineLimit, 'x'),
                                                   QByteArray(LongLineLimit, 'x') + "\r\n"},
                                         RoundTrip{"emptyFile", "", ""}),
                         ParamName());

} // namespace
