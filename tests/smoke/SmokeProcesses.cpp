/*
 * Starts and ends the child processes the smoke tests need: the program under test, servers whose
 * first line of output is read, and short tools run to their end. Each start goes through
 * dieWithTest or dieWithTestAs. These install a hook that runs in the forked child before exec, so
 * the child gets SIGKILL when the test process goes away. Under root, ordinaryUser picks an
 * unprivileged account, handTo gives it the files, and dieWithTestAs switches the child to it.
 * Failures come back as a non-empty message rather than a bool, for CHECK to report.
 */
#include "SmokeProcesses.h"

#include <QByteArray>
#include <QDeadlineTimer>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace smoke {

QString binary()
{
    // An unset or empty variable falls back to the path fixed at build time as
    // ALKEMO_STAGED_BINARY.
    const QString chosen = qEnvironmentVariable("ALKEMO_SMOKE_BINARY");
    return chosen.isEmpty() ? QStringLiteral(ALKEMO_STAGED_BINARY) : chosen;
}

QProcessEnvironment programEnvironment(QProcessEnvironment environment)
{
    // The environment is taken by value, so the caller's copy stays as it was; insert replaces any
    // value these three names already had.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
    return environment;
}

QString programMissing()
{
    const QString path = binary();
    if (QFileInfo(path).isExecutable())
        return {};
    return QStringLiteral("no program at %1 (the install_stage test stages it; ALKEMO_SMOKE_BINARY names another)")
        .arg(path);
}

QString startProgram(QProcess &program, const QProcessEnvironment &environment, const QString &workingFolder,
                     const QString &logFolder, const QStringList &arguments)
{
    // Checked before anything is set on `program`, so a missing binary leaves the QProcess
    // untouched.
    if (QString why = programMissing(); !why.isEmpty())
        return why;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingFolder);
    program.setStandardOutputFile(logFolder + QStringLiteral("/stdout.txt"));
    program.setStandardErrorFile(logFolder + QStringLiteral("/stderr.txt"));
    // Must come before start, as the modifier only takes effect for a process started after it is
    // set.
    dieWithTest(program);
    program.start(binary(), arguments);
    if (!program.waitForStarted(kToolMs))
        return QStringLiteral("cannot start %1: %2").arg(binary(), program.errorString());
    return {};
}

void dieWithTest(QProcess &process)
{
    // Read in the parent; inside the child getpid would give the child's own id.
    const pid_t test = getpid();
    process.setChildProcessModifier([test] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the test died between fork and prctl, the child was already reparented and would
        // never get the signal, so a different parent means exiting at once.
        if (getppid() != test)
            _exit(127);
    });
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // Allows 5 s after SIGTERM, then sends SIGKILL and waits up to 5 s more; the second wait's
    // result is not checked.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QString startAndReadLine(QProcess &process, const QString &program, const QStringList &arguments,
                         const QString &package, QString &line, const std::function<QString()> &messages)
{
    dieWithTest(process);
    process.start(program, arguments);
    if (!process.waitForStarted(kToolMs))
        return QStringLiteral("cannot start %1 (package %2): %3").arg(program, package, process.errorString());
    QByteArray out;
    const QDeadlineTimer deadline(kToolMs);
    // Polls in steps of up to 100 ms until a newline arrives; a process that ends or stays silent
    // past kToolMs fails with `messages()` or, without it, its standard error.
    while (!out.contains('\n')) {
        if (process.state() == QProcess::NotRunning || deadline.hasExpired())
            return QStringLiteral("%1 wrote nothing; it said:\n%2")
                .arg(program, messages ? messages() : QString::fromLocal8Bit(process.readAllStandardError()));
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput();
    }
    // Only the text before the first newline is kept, trimmed; output "5\nmore" gives "5".
    line = QString::fromUtf8(out.left(out.indexOf('\n')).trimmed());
    return {};
}

std::optional<User> ordinaryUser()
{
    // Outside root there is no user, so callers keep the current identity.
    if (geteuid() != 0)
        return std::nullopt;
    const passwd *nobody = getpwnam("nobody");
    // Without a "nobody" entry a fixed uid and gid are used instead.
    return User{nobody ? nobody->pw_uid : 65534u, nobody ? nobody->pw_gid : 65534u};
}

void dieWithTestAs(QProcess &process, const std::optional<User> &user)
{
    if (!user) {
        dieWithTest(process);
        return;
    }
    const pid_t test = getpid();
    const User as = *user;
    process.setChildProcessModifier([test, as] {
        // Groups and gid are dropped while still root, since after setuid the child could no
        // longer change them; a failure exits with 126, apart from the 127 of a lost parent.
        if (setgroups(0, nullptr) != 0 || setgid(as.gid) != 0 || setuid(as.uid) != 0)
            _exit(126);
        // After the change of user, which clears the parent-death signal.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != test)
            _exit(127);
    });
}

bool handTo(const QString &path, const std::optional<User> &user)
{
    if (!user)
        return true;
    // The top path goes through chown; entries below use lchown, so a symbolic link changes owner
    // itself rather than its target.
    if (chown(QFile::encodeName(path).constData(), user->uid, user->gid) != 0)
        return false;
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        if (lchown(QFile::encodeName(it.next()).constData(), user->uid, user->gid) != 0)
            return false;
    return true;
}

QString runTool(const QString &tool, const QStringList &args, const QProcessEnvironment &environment,
                QByteArray *out, const std::optional<User> &user)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    dieWithTestAs(p, user);
    p.start(tool, args);
    if (!p.waitForStarted(kToolMs))
        return QStringLiteral("cannot start %1 (is it installed?): %2").arg(tool, p.errorString());
    // A tool running past kToolMs is stopped before the failure is returned, so it does not
    // linger.
    if (!p.waitForFinished(kToolMs)) {
        stop(p);
        return QStringLiteral("%1 %2 did not finish").arg(tool, args.join(' '));
    }
    // Output is stored even when the tool then reports a failure.
    if (out)
        *out = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("%1 %2 failed: %3")
            .arg(tool, args.join(' '), QString::fromLocal8Bit(p.readAllStandardError()));
    return {};
}

} // namespace smoke
