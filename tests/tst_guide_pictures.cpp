/*
 * Checks that the pictures committed under docs/ still match what the program draws now.
 * initTestCase runs the drawing script once into a temporary folder that lasts for the whole run.
 * The later tests compare three things: that folder's list of PNG files with the one in docs/,
 * each drawn picture with its docs/ copy pixel by pixel, and the guide's image links with the
 * pictures in docs/. The pictures helper gives every side sorted relative paths, so the lists can
 * be compared whole.
 */
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include "TestKit.h"

// The pictures of the teachers' guide and the README's picture are the program's own snapshots:
// scripts/guide-pictures.sh draws them again into a temporary folder, and each must equal the
// one in docs/ pixel for pixel.
namespace {

// Built by joining string literals, so ALKEMO_SOURCE_DIR must expand to a string literal.
const QString kDocs = QStringLiteral(ALKEMO_SOURCE_DIR "/docs");
// Added to each failure message so that it says how to bring docs/ up to date.
const char *const kRegenerate = "run scripts/guide-pictures.sh docs (after building alkemo), look at the "
                                "pictures and commit them";

// The PNG files under a folder, by their paths relative to it.
QStringList pictures(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // Sorted so that two folders holding the same files give equal lists, whatever order the
    // iterator walks them in.
    out.sort();
    return out;
}

} // namespace

class GuidePicturesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_drawn;

private slots:
    void initTestCase()
    {
        QProcess p;
        // With the channels merged, readAll in the check below returns the script's errors and
        // output together as the failure message.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"), {QStringLiteral(ALKEMO_SOURCE_DIR "/scripts/guide-pictures.sh"), m_drawn.path(),
                                         QStringLiteral(ALKEMO_BINARY)});
        // A limit of 120000 ms, two minutes; a script that hangs fails here.
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAll().constData());
    }

    // The script makes every picture docs/ holds there, and no other.
    void theSamePictures()
    {
        const QStringList drawn = pictures(m_drawn.path());
        QVERIFY(drawn.contains(QStringLiteral("screenshot.png")));
        // There must be at least one picture besides the README's.
        QVERIFY(drawn.size() > 1);
        QStringList kept = pictures(kDocs);
        QVERIFY2(drawn == kept, qPrintable(QStringLiteral("drawn: %1; in docs/: %2; %3")
                                               .arg(drawn.join(u' '), kept.join(u' '), QString::fromLatin1(kRegenerate))));
    }

    void picturesAreCurrent_data()
    {
        QTest::addColumn<QString>("file");
        // Data functions run after initTestCase, so the rows are the pictures the script drew. A
        // picture found only in docs/ is caught by theSamePictures instead.
        for (const QString &file : pictures(m_drawn.path()))
            QTest::newRow(qPrintable(file)) << file;
    }

    void picturesAreCurrent()
    {
        QFETCH(QString, file);
        // Both images are converted to RGB32 so that a difference in stored format, such as alpha
        // or a palette, doesn't count as a pixel difference.
        const QImage drawn = QImage(QDir(m_drawn.path()).filePath(file)).convertToFormat(QImage::Format_RGB32);
        const QImage kept = QImage(QDir(kDocs).filePath(file)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!drawn.isNull(), qPrintable(file));
        QVERIFY2(!kept.isNull(), qPrintable(QStringLiteral("docs/%1 is missing: %2").arg(file, kRegenerate)));
        QVERIFY2(drawn.size() == kept.size(),
                 qPrintable(QStringLiteral("docs/%1 is %2 × %3 pixels, the window now %4 × %5: %6")
                                .arg(file)
                                .arg(kept.width())
                                .arg(kept.height())
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(kRegenerate)));
        int differing = 0;
        QPoint first;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != kept.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("docs/%1 differs from the window in %2 pixels, the first "
                                                           "at (%3, %4): %5")
                                                .arg(file)
                                                .arg(differing)
                                                .arg(first.x())
                                                .arg(first.y())
                                                .arg(kRegenerate)));
    }

    // The guide shows every picture of docs/pruvodce/, and every picture it shows is there.
    void theGuideShowsEveryPicture()
    {
        const QString guide = QString::fromUtf8(testkit::readFile(kDocs + QStringLiteral("/pruvodce-pro-ucitele.md")));
        QVERIFY(!guide.isEmpty());
        QStringList shown;
        // Captures the path of each ![text](path.png) link. For example,
        // ![Okno](pruvodce/okno.png) gives pruvodce/okno.png, which is relative to docs/ like the
        // kept list.
        const QRegularExpression image(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+\.png)\))"));
        for (auto it = image.globalMatch(guide); it.hasNext();)
            shown << it.next().captured(1);
        shown.sort();
        // Runs after the sort, so a picture the guide shows twice counts once.
        shown.removeDuplicates();
        QStringList kept = pictures(kDocs);
        // The README's picture is not in the guide, so it is left out of this comparison.
        kept.removeAll(QStringLiteral("screenshot.png"));
        QCOMPARE(shown, kept);
    }
};

ALKEMO_TEST_MAIN(GuidePicturesTest)
#include "tst_guide_pictures.moc"
