// Arbitrary bytes as a course path, with and without the program folder in front. Whatever the
// path, a result must be an existing file or folder inside the program folder: never the folder
// itself, nothing beside it, nothing a link leads to outside it.
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include "core/CourseFiles.h"

namespace {

// The program folder "app" in a temporary folder, with a sibling "app2" whose name starts like
// it and a "secret" folder beside it.
struct Fixture {
    QTemporaryDir temp;
    QString app;
    QString canonicalApp;

    Fixture()
    {
        if (!temp.isValid()) {
            std::abort();
        }
        app = temp.filePath(QStringLiteral("app"));
        for (const char* file :
            {"app/Courses/WinSys007.dll", "app/Courses/Course7/yogasana/Tadasana.AVI",
                "app/Courses/Twins/a.txt", "app/Courses/Twins/A.txt", "app/help.chm",
                "app2/Courses/other.htm", "secret/key.txt"}) {
            const QString path = temp.filePath(QLatin1String(file));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly)) {
                std::abort();
            }
        }
        const QString courses = app + QStringLiteral("/Courses/");
        const struct {
            QString target;
            const char* name;
        } links[] = {
            {courses + QStringLiteral("Course7"), "Alias"}, // inside
            {QStringLiteral("Course7/yogasana"), "Near"}, // relative, inside
            {temp.filePath(QStringLiteral("secret")), "Out"}, // a folder outside
            {QStringLiteral("../../secret/key.txt"), "leak.htm"}, // a file outside
            {temp.filePath(QStringLiteral("app2")), "Sibling"},
            {QStringLiteral(".."), "Up"}, // the program folder itself
            {QStringLiteral("../.."), "Above"}, // the temporary folder
            {QStringLiteral("Loop"), "Loop"},
            {QStringLiteral("missing.wav"), "Dangling"},
        };
        for (const auto& link : links) {
            if (!QFile::link(link.target, courses + QLatin1String(link.name))) {
                std::abort();
            }
        }
        canonicalApp = QFileInfo(app).canonicalFilePath();
    }
};

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void check(const Fixture& fixture, const CourseFiles& files, const QString& path)
{
    const std::optional<QString> found = files.resolve(path);
    if (!found) {
        return;
    }
    const QFileInfo info(*found);
    require(info.exists());
    require(info.canonicalFilePath().startsWith(fixture.canonicalApp + u'/'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A path with a NUL character makes Qt warn on every file call; the warnings tell nothing here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Fixture fixture;
    static const CourseFiles files(fixture.app);
    static const CourseFiles filesWithSlash(fixture.app + u'/');
    const QString path =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(fixture, files, path);
    check(fixture, files, fixture.app + path);
    check(fixture, filesWithSlash, fixture.app + u'/' + path);
    return 0;
}
