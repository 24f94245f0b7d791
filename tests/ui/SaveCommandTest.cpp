// "SAVE" end to end through the real file dialog.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QListView>

#include <algorithm>

#include "support/ProgramDriver.h"
#include "support/TempDir.h"

namespace {

// Drives the "SAVE" button with real mouse and key events and checks the files that end up on
// disk. Each test runs the program, presses "OK" to make a chart, then calls Save with a callback
// that works the file dialog while it is open. That callback may arm another one for a question or
// a failure box before it presses Enter, so the modal windows are answered from the inside out.
// What the program wrote is compared with g_tiffImage, with ImageAfterOk or with the bytes the
// test put there beforehand.
QLineEdit* NameBox(QWidget* fileDialog) { return fileDialog->findChild<QLineEdit*>("fileNameEdit"); }

// Puts path into the file dialog's name box and presses Enter. (Typed key
// by key, the name would open the box's completion list, which takes Enter.)
void TypeNameAndEnter(QWidget* fileDialog, const std::string& path)
{
    QLineEdit* box = NameBox(fileDialog);
    // A failed ASSERT returns from this helper only; the calling test carries on after it.
    ASSERT_NE(nullptr, box);
    box->setText(QString::fromStdString(path));
    QTest::keyClick(box, Qt::Key_Return);
}

// The names a file dialog's list shows, separated by commas.
std::string ShownFiles(QListView* list)
{
    QStringList names;
    // Only the rows below the list's root index are the folder being shown; the model's own top
    // level is something else.
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
        names << list->model()->index(row, 0, list->rootIndex()).data().toString();
    return names.join(", ").toStdString();
}

// Presses "SAVE"; answer gets the file dialog.
void Save(QDialog* main, const std::function<void(QWidget* fileDialog)>& answer)
{
    // Armed before the click, because the dialog runs its own event loop and the click does not
    // return until it closes. The lambda holds answer by reference, so it must run before Save
    // returns.
    WhenModalAppears([&](QWidget* modal) { answer(modal); });
    Click(Button(main, "SAVE"));
}

// GoogleTest builds a new fixture for each test, so files left by one test are never in another's
// dir_. The program's globals do outlive a fixture, which is why SetUp resets them.
class SaveCommandTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    TempDir dir_;
};

TEST_F(SaveCommandTest, TheDialogAsksForOneTiffFileAndCancelWritesNothing)
{
    RunProgram(theApp, [&](QDialog* main) {
        Click(Button(main, "OK"));
        Save(main, [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(nullptr, dialog);
            EXPECT_EQ(QFileDialog::AcceptSave, dialog->acceptMode());
            EXPECT_EQ(QStringList{"TIFF(*.tif)"}, dialog->nameFilters());
            EXPECT_EQ("tif", dialog->defaultSuffix());
            EXPECT_EQ("*.tif", NameBox(dialog)->text());
            EXPECT_EQ(main, dialog->parentWidget()) << "modal over the main dialog";
            // Points the dialog at the folder whose entries are checked at the end, so that a file
            // written in spite of Escape would be found there.
            dialog->setDirectory(QString::fromStdString(dir_.path().string()));
            QTest::keyClick(NameBox(dialog), Qt::Key_Escape);
        });
        EXPECT_EQ(main, QApplication::activeModalWidget());
    });
    EXPECT_TRUE(dir_.entries().empty());
}

TEST_F(SaveCommandTest, ANameWithoutExtensionGetsTifAndTheFileIsTheImage)
{
    RunProgram(theApp, [&](QDialog* main) {
        Click(Button(main, "OK"));
        Save(main, [&](QWidget* dialog) { TypeNameAndEnter(dialog, dir_.file("chart")); });
        // A name that already ends in .tif must not get a second suffix: the file is read back
        // below as again.tif.
        Save(main, [&](QWidget* dialog) { TypeNameAndEnter(dialog, dir_.file("again.tif")); });
    });
    const auto saved = ReadFileBytes(dir_.file("chart.tif"));
    ASSERT_EQ(TiffImageSize, saved.size());
    // This form of std::equal takes its length from saved alone, so the size has to be asserted
    // first.
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), g_tiffImage.begin()));
    EXPECT_EQ(ImageAfterOk(Srgb, D65), std::vector<std::uint8_t>(saved.begin(), saved.end()));
    EXPECT_EQ(saved, ReadFileBytes(dir_.file("again.tif"))) << "saving twice gives the same file";
}

TEST_F(SaveCommandTest, SavesTheChartOfTheLastOkNotTheCurrentButtons)
{
    RunProgram(theApp, [&](QDialog* main) {
        Click(Button(main, "CIE RGB"));
        Click(Button(main, "OK"));
        // Selects sRGB without pressing "OK", so the buttons and the last chart now disagree. The
        // saved file must still match CieRgb.
        Click(Button(main, "sRGB"));
        Save(main, [&](QWidget* dialog) { TypeNameAndEnter(dialog, dir_.file("cie.tif")); });
    });
    const auto saved = ReadFileBytes(dir_.file("cie.tif"));
    ASSERT_EQ(TiffImageSize, saved.size());
    EXPECT_EQ(ImageAfterOk(CieRgb, D65), std::vector<std::uint8_t>(saved.begin(), saved.end()));
    // 524 is 0x020C, and its low byte is 0x0C.
    EXPECT_EQ(0x0C, saved[515]) << "CIE RGB profile, 524 bytes";
}

TEST_F(SaveCommandTest, AnExistingFileIsReplacedOnlyAfterTheUserAgrees)
{
    const std::string path = dir_.file("old.tif");
    WriteFileBytes(path, "old", 3);
    RunProgram(theApp, [&](QDialog* main) {
        Click(Button(main, "OK"));
        Save(main, [&](QWidget* dialog) {
            // Armed before Enter is pressed, since the question opens inside that key press and
            // would otherwise wait with nobody to answer it.
            WhenModalAppears([&](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                ASSERT_NE(nullptr, box);
                EXPECT_TRUE(box->text().contains("already exists"));
                box->button(QMessageBox::No)->click();
            });
            TypeNameAndEnter(dialog, path);
            EXPECT_TRUE(dialog->isVisible()) << "declining returns to the file dialog";
            // After "No" the file dialog is still open, and Save can return only once it is
            // closed.
            QTest::keyClick(NameBox(dialog), Qt::Key_Escape);
        });
        EXPECT_EQ(3u, ReadFileBytes(path).size());
        Save(main, [&](QWidget* dialog) {
            WhenModalAppears([](QWidget* question) {
                qobject_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click();
            });
            TypeNameAndEnter(dialog, path);
        });
    });
    EXPECT_EQ(TiffImageSize, ReadFileBytes(path).size());
}

TEST_F(SaveCommandTest, ANameWithWildcardsFiltersTheListAndKeepsTheDialogOpen)
{
    // One file for each pattern, so the list shows whether "*.png" has replaced "*.tif" as the
    // filter.
    WriteFileBytes(dir_.file("a.tif"), "a", 1);
    WriteFileBytes(dir_.file("b.png"), "b", 1);
    RunProgram(theApp, [&](QDialog* main) {
        Click(Button(main, "OK"));
        Save(main, [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(nullptr, dialog);
            dialog->setDirectory(QString::fromStdString(dir_.path().string()));
            QTest::keyClick(NameBox(dialog), Qt::Key_Return);  // on "*.tif", as the dialog opens
            EXPECT_TRUE(dialog->isVisible()) << "Enter on \"*.tif\" names no file";

            TypeNameAndEnter(dialog, "*.png");
            EXPECT_TRUE(dialog->isVisible());
            auto* list = dialog->findChild<QListView*>("listView");
            ASSERT_NE(nullptr, list);
            // The folder's contents arrive from a thread of their own.
            for (int i = 0; i < 500 && ShownFiles(list) != "b.png"; ++i) QTest::qWait(10);
            // The wait ends after at most 500 rounds of 10 ms, about 5 s; if the list never
            // settles, this check reports what it showed instead.
            EXPECT_EQ("b.png", ShownFiles(list));
            // A bare name is taken relative to the dialog's folder, set above. It still becomes
            // chart.tif although the list is filtered to "*.png".
            TypeNameAndEnter(dialog, "chart");
        });
    });
    EXPECT_EQ((std::vector<std::string>{"a.tif", "b.png", "chart.tif"}), dir_.entries());
    EXPECT_EQ(TiffImageSize, ReadFileBytes(dir_.file("chart.tif")).size());
}

TEST_F(SaveCommandTest, AFailureShowsThePathAsPlainText)
{
    // The slash in "</b>" also splits the path, giving a folder "<b>x<" with a folder "b>" in it.
    // The test creates neither, so the save has to fail, and the message must repeat the tags
    // unchanged.
    const std::string path = dir_.file("<b>x</b>/chart.tif");
    QString text;
    RunProgram(theApp, [&](QDialog* main) {
        Click(Button(main, "OK"));
        Save(main, [&](QWidget* dialog) {
            WhenModalAppears([&](QWidget* failure) { text = AcceptMessageBox(failure); });
            TypeNameAndEnter(dialog, path);
        });
    });
    EXPECT_EQ(path + " contains an invalid path.", text.toStdString());
}

// As root, permission bits stop nobody: ctest also runs this test as an
// unprivileged user, where the file is really denied.
TEST_F(SaveCommandTest, ADeniedFileShowsOneMessageWritesNothingAndTheDialogGoesOn)
{
    if (geteuid() == 0) GTEST_SKIP() << "needs an unprivileged user";
    const std::string path = dir_.file("locked.tif");
    WriteFileBytes(path, "keep", 4);
    // Done after the file is filled, as its owner could not write to it afterwards. Mode 0444
    // keeps it readable for the size check at the end.
    chmod(path.c_str(), 0444);
    // Declared outside RunProgram because the nested callbacks fill these by reference and they
    // are checked after the program has ended.
    int boxes = 0;
    QString caption, text;
    RunProgram(theApp, [&](QDialog* main) {
        Click(Button(main, "OK"));
        Save(main, [&](QWidget* dialog) {
            WhenModalAppears([&](QWidget* question) {
                // The existing file is confirmed first, then the failure is shown.
                WhenModalAppears([&](QWidget* failure) {
                    ++boxes;
                    caption = failure->windowTitle();
                    text = AcceptMessageBox(failure);
                });
                qobject_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click();
            });
            TypeNameAndEnter(dialog, path);
        });
        EXPECT_EQ(main, QApplication::activeModalWidget()) << "the dialog goes on";
        // The chart drawn by "OK" still counts as drawn after the failed save.
        EXPECT_EQ(1, g_chartDrawn);
    });
    EXPECT_EQ(1, boxes);
    EXPECT_EQ("vesk", caption.toStdString());
    EXPECT_EQ("Access to " + path + " was denied.", text.toStdString());
    EXPECT_EQ(4u, ReadFileBytes(path).size());
    // The locked file is the sole entry, so the failed save left no partial or temporary file
    // beside it.
    EXPECT_EQ(std::vector<std::string>{"locked.tif"}, dir_.entries());
}

}  // namespace
