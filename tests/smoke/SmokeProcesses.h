#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the smoke tests share: the program they start, and the X servers, buses and tools they
// start around it, each a child process that never outlives the test.
namespace smoke {

// Generous for a sanitizer build, whose start-up takes several times as long.
inline constexpr int kStartMs = 90000;
inline constexpr int kToolMs = 30000;

// The staged program, or the one ALKEMO_SMOKE_BINARY names (a package's, say).
QString binary();

// A child that dies with the test, so that not even a test killed on a timeout leaves an X
// server, a bus or a window behind. Called before the process starts.
void dieWithTest(QProcess &process);

// The staged program's environment on the X server `environment` names: the xcb platform and a
// Czech locale.
QProcessEnvironment programEnvironment(QProcessEnvironment environment);

// Empty when the program to try is there, otherwise why not.
QString programMissing();

// Starts the program in `workingFolder` with `environment` (programEnvironment's) and
// `arguments`, its output going to stdout.txt and stderr.txt in `logFolder` (a pipe nobody reads
// while the test waits could stall it), dying with the test. Empty when it started, otherwise why
// not.
QString startProgram(QProcess &program, const QProcessEnvironment &environment, const QString &workingFolder,
                     const QString &logFolder, const QStringList &arguments = {});

// Ends a child: asked first, killed if it does not go.
void stop(QProcess &process);

// Starts `program` and reads the first line it writes on its standard output (Xvfb's display
// number, a bus's address) into `line`. Empty when it did; otherwise why not, with `package`
// named when the program is missing and `messages` (what the program said) when it wrote nothing.
QString startAndReadLine(QProcess &process, const QString &program, const QStringList &arguments,
                         const QString &package, QString &line,
                         const std::function<QString()> &messages = {});

// The ordinary user a test run as root starts a desktop's programs as: nobody, who owns nothing
// of the system. Empty when the test runs as an ordinary user already, who stays who they are.
struct User {
    unsigned uid;
    unsigned gid;
};
std::optional<User> ordinaryUser();

// dieWithTest, with the child started as `user` when one is given.
void dieWithTestAs(QProcess &process, const std::optional<User> &user);

// Runs a tool to its end in `environment` (as `user` when one is given) and keeps its output in
// `out`; empty when it succeeded, otherwise why not, with what it said.
QString runTool(const QString &tool, const QStringList &args, const QProcessEnvironment &environment,
                QByteArray *out = nullptr, const std::optional<User> &user = std::nullopt);

// Hands a file, or a folder with all it holds, to `user` (nothing to do without one); false when
// that fails.
bool handTo(const QString &path, const std::optional<User> &user);

} // namespace smoke

// A step that says what went wrong, or nothing: the test fails with what it says.
#define CHECK(step)                                                                                            \
    do {                                                                                                       \
        const QString why_ = (step);                                                                           \
        QVERIFY2(why_.isEmpty(), qPrintable(why_));                                                            \
    } while (false)
