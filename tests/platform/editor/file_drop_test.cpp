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
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor.viewport(), &drop);
    return drop.isAccepted();
}

TEST(FileDrop, DroppedFilesAreHandedOnAndTheTextStaysAsItWas)
{
    SourceEditor editor;
    editor.resize(400, 300);
    editor.loadBytes("kept");
    QSignalSpy dropped(&editor, &SourceEditor::filesDropped);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/site/a b.html"), QUrl::fromLocalFile("/site/c.css")});
    EXPECT_TRUE(dragAndDrop(editor, data));
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.first().first().toStringList(),
              QStringList({"/site/a b.html", "/site/c.css"}));
    EXPECT_EQ(editor.bytes(), "kept");
}

TEST(FileDrop, DroppedTextIsStillInserted)
{
    SourceEditor editor;
    editor.resize(400, 300);
    editor.loadBytes("");
    QSignalSpy dropped(&editor, &SourceEditor::filesDropped);
    QMimeData data;
    data.setText("dropped");
    dragAndDrop(editor, data);
    EXPECT_EQ(dropped.count(), 0);
    EXPECT_EQ(editor.bytes(), "dropped");
}

TEST(FileDrop, OnlyLocalFilesCount)
{
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/page.html")});
    EXPECT_TRUE(droppedFiles(&remote).isEmpty());
    EXPECT_TRUE(droppedFiles(nullptr).isEmpty());
}

} // namespace
