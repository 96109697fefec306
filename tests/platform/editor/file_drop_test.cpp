/*
 * Tests that dropping local files onto the editor emits filesDropped with their paths and leaves
 * the text alone, while dropped text is still inserted. dragAndDrop sends a drag-enter and then a
 * drop to the viewport and reports whether the drop was accepted. droppedFiles keeps only local
 * paths, also for null data.
 */
#include "platform/source_editor.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

using namespace korvane;

namespace {

// Sends a drag over the editor and drops it there, as a drag from another program does.
bool dragAndDrop(SourceEditor &editor, QMimeData &data)
{
    const QPoint at(20, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor.viewport(), &enter);
    // The drop is sent only if the enter was accepted, as the drag system would do.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor.viewport(), &drop);
    return drop.isAccepted();
}

// An editor holding `text`, watching what it hands on as dropped files.
class FileDrop : public ::testing::Test
{
protected:
    void load(const QByteArray &text)
    {
        editor.resize(400, 300);
        editor.loadBytes(text);
    }
    SourceEditor editor;
    // The spy is built together with the editor, so it records every emission during the test.
    QSignalSpy dropped{&editor, &SourceEditor::filesDropped};
    QMimeData data;
};

TEST_F(FileDrop, DroppedFilesAreHandedOnAndTheTextStaysAsItWas)
{
    load("kept");
    data.setUrls({QUrl::fromLocalFile("/site/a b.html"), QUrl::fromLocalFile("/site/c.css")});
    EXPECT_TRUE(dragAndDrop(editor, data));
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.first().first().toStringList(),
              QStringList({"/site/a b.html", "/site/c.css"}));
    EXPECT_EQ(editor.bytes(), "kept");
}

TEST_F(FileDrop, DroppedTextIsStillInserted)
{
    load("");
    data.setText("dropped");
    dragAndDrop(editor, data);
    EXPECT_EQ(dropped.count(), 0);
    EXPECT_EQ(editor.bytes(), "dropped");
}

TEST(DroppedFiles, OnlyLocalFilesCount)
{
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/page.html")});
    // A remote URL yields no paths, and null mime data yields an empty list instead of failing.
    EXPECT_TRUE(droppedFiles(&remote).isEmpty());
    EXPECT_TRUE(droppedFiles(nullptr).isEmpty());
}

} // namespace
