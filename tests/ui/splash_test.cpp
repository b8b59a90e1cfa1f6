/*
 * Tests the Tfrmflash splash window, which is built from a program folder holding a GBK text file
 * of credit lines and a JPEG picture. SplashFolder writes those files into a temporary folder
 * before the window is constructed, and the tests check labels and messages right after
 * construction. HandTicks replaces the real tick source, so the test fires each tick by hand and
 * can check, tick by tick, when the splash closes and that it stops its source. The second test
 * builds one folder per case to cover missing and damaged files.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include "shell/jpeg_picture.h"
#include "shell/tick_source.h"
#include "shell/u_flash.h"
#include "store/text_files.h"
#include "support/child.h"
#include "support/test_support.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

// Ticks when the test says so.
class HandTicks : public ui::TickSource {
public:
    void start() override { running = true; }
    void stop() override { running = false; }
    // A tick is emitted only between start and stop, so ticks fired after the splash has stopped
    // its source do nothing, and running shows whether stop was called.
    void advance()
    {
        if (running)
            emit tick();
    }
    bool running = false;
};

// Joined with CR LF and encoded as GBK below, so the splash must decode GBK text with Windows line
// ends.
const QStringList kFlashLines = {u"出品：甲工作室"_s, u"Karvo11选5Pickora"_s, u"网址：乙"_s,
                                 u"QQ：1"_s,          u"邮箱：丙"_s,          u"电话：2"_s};

// Either file can be left out, so one constructor serves the full case and every fallback case.
struct SplashFolder {
    SplashFolder(bool withText, const QByteArray& picture)
    {
        const ProgramFolder root = folder.folder();
        // Both folders exist in every case, so the cases differ only in which files are written.
        QDir().mkpath(root.attachmentsFolder());
        QDir().mkpath(root.path(u"图片"_s));
        if (withText)
            write(root.attachmentsFolder() + u"flash.txt"_s,
                  encodeGbk(kFlashLines.join(u"\r\n"_s) + u"\r\n"_s));
        // A null QByteArray means no picture file at all; a truncated or foreign picture is
        // non-null and is written.
        if (!picture.isNull())
            write(root.path(u"图片/flash.jpg"_s), picture);
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // ASSERT in a void helper returns only from write; the failure is still recorded for the
        // test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString line(const ui::Tfrmflash& splash, const QString& name) const
    {
        return test::child<QLabel>(splash, name)->text();
    }

    test::TempProgramFolder folder;
    test::ScriptedDialogs dialogs;
};

QByteArray samplePicture()
{
    // These are the same dimensions the first test expects of the splash window.
    QImage image(551, 337, QImage::Format_RGB32);
    image.fill(QColor(30, 60, 120));
    return encodeJpeg(image);
}

} // namespace

TEST(Splash, ShowsTheCreditLinesAndClosesOnItsFifthTick)
{
    SplashFolder f(true, samplePicture());
    HandTicks ticks;
    ui::Tfrmflash splash(f.folder.folder(), &ticks);
    EXPECT_EQ(splash.size(), QSize(551, 337));
    EXPECT_TRUE(splash.hasPicture());
    EXPECT_TRUE(f.dialogs.messages.empty());
    // Line 2 of the file is not shown.
    const std::pair<QString, int> placed[] = {{u"lblchuping"_s, 0},
                                              {u"lblweb"_s, 2},
                                              {u"lblqq"_s, 3},
                                              {u"lblmail"_s, 4},
                                              {u"lblphone"_s, 5}};
    for (const auto& [name, line] : placed)
        EXPECT_EQ(f.line(splash, name), kFlashLines[line]) << name.toStdString();

    splash.show();
    EXPECT_TRUE(ticks.running);
    // Ticks 1 to kTicksShown - 1 must each leave the splash shown; the following tick must close
    // it.
    for (int i = 1; i < ui::Tfrmflash::kTicksShown; ++i) {
        ticks.advance();
        EXPECT_TRUE(splash.isVisible()) << "tick " << i;
    }
    ticks.advance();
    EXPECT_FALSE(splash.isVisible());
    // Closing on the last tick also stops the tick source and accepts the dialog.
    EXPECT_FALSE(ticks.running);
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST(Splash, MissingFilesLeaveTheFirstTextsOrNoPicture)
{
    const QByteArray picture = samplePicture();
    const struct {
        const char* what;
        bool withText;
        QByteArray picture;
        bool messageShown;
        bool pictureShown;
    } cases[] = {
        // The picture is read after the lines, so a missing text file leaves it out too.
        {"no text file", false, picture, true, false},
        {"no picture", true, QByteArray(), false, false},
        {"a picture cut short", true, picture.left(picture.size() / 2), false, false},
        {"a picture that is no JPEG", true, QByteArray("GIF89a not a jpeg at all"), false, false},
    };
    // Each case gets its own folder, tick source and splash, so files from one case never reach
    // the next.
    for (const auto& c : cases) {
        SplashFolder f(c.withText, c.picture);
        HandTicks ticks;
        ui::Tfrmflash splash(f.folder.folder(), &ticks);
        // Only the missing text file brings up a message; a missing or broken picture silently
        // leaves hasPicture false.
        EXPECT_EQ(f.dialogs.messages.size(), c.messageShown ? 1u : 0u) << c.what;
        EXPECT_EQ(splash.hasPicture(), c.pictureShown) << c.what;
        // Without the text file the label keeps the first text it shows, the bare prefix.
        EXPECT_EQ(f.line(splash, u"lblweb"_s), c.withText ? kFlashLines[2] : u"网址："_s) << c.what;
        splash.show();
        // Even with files missing, kTicksShown ticks close the splash.
        for (int i = 0; i < ui::Tfrmflash::kTicksShown; ++i)
            ticks.advance();
        EXPECT_FALSE(splash.isVisible()) << c.what;
    }
}
