#include "core/LocalFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStringDecoder>
#include <QThread>

#include "core/TestHook.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <utility>
#include <windows.h>
#endif

namespace localfiles {
namespace {

// 0x80..0x9F of Windows-1250, then 0xA0..0xFF of ISO-8859-2 (U+FFFD where Windows-1250 has none).
constexpr char16_t kHighHalf[128] = {
    u'€', u'\uFFFD', u'‚', u'\uFFFD', u'„', u'…', u'†', u'‡', u'\uFFFD', u'‰', u'Š', u'‹', u'Ś', u'Ť', u'Ž', u'Ź',
    u'\uFFFD', u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'\uFFFD', u'™', u'š', u'›', u'ś', u'ť', u'ž', u'ź',
    u'\u00A0', u'Ą', u'˘', u'Ł', u'¤', u'Ľ', u'Ś', u'§', u'¨', u'Š', u'Ş', u'Ť', u'Ź', u'\u00AD', u'Ž', u'Ż',
    u'°', u'ą', u'˛', u'ł', u'´', u'ľ', u'ś', u'ˇ', u'¸', u'š', u'ş', u'ť', u'ź', u'˝', u'ž', u'ż',
    u'Ŕ', u'Á', u'Â', u'Ă', u'Ä', u'Ĺ', u'Ć', u'Ç', u'Č', u'É', u'Ę', u'Ë', u'Ě', u'Í', u'Î', u'Ď',
    u'Đ', u'Ń', u'Ň', u'Ó', u'Ô', u'Ő', u'Ö', u'×', u'Ř', u'Ů', u'Ú', u'Ű', u'Ü', u'Ý', u'Ţ', u'ß',
    u'ŕ', u'á', u'â', u'ă', u'ä', u'ĺ', u'ć', u'ç', u'č', u'é', u'ę', u'ë', u'ě', u'í', u'î', u'ď',
    u'đ', u'ń', u'ň', u'ó', u'ô', u'ő', u'ö', u'÷', u'ř', u'ů', u'ú', u'ű', u'ü', u'ý', u'ţ', u'˙',
};

// Other instances' saves in this directory wait this long for the lock, and take a lock older
// than the stale time for one left by an instance that was killed on another computer (one left
// on this computer is known by its process). A save takes milliseconds, a slow network share
// perhaps a second.
constexpr int kLockWaitMs = 12000;
constexpr int kStaleLockMs = 10000;
// How long a save in place waits for another instance's save in place.
constexpr int kInPlaceWaitMs = 12000;

#ifdef Q_OS_UNIX
std::filesystem::path fsPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}
#endif

// The file's bytes on the disk, not only in the system's cache.
bool synced(QFile &file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0 || errno == EINVAL; // EINVAL: a file system that cannot sync
#else
    Q_UNUSED(file);
    return true;
#endif
}

// `from` takes the place of `to`.
bool renameOver(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    // How long Windows' refusal to replace a file another program has open is waited out.
    constexpr int kRefusedRetryMs = 3000;
    const std::wstring source = from.toStdWString();
    const std::wstring target = to.toStdWString();
    QDeadlineTimer deadline(kRefusedRetryMs);
    bool refusedBefore = false;
    for (;;) {
        if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION)
            return false;
        if (!std::exchange(refusedBefore, true)) {
            testhook::holdAt(testhook::kRefused);
            deadline = QDeadlineTimer(kRefusedRetryMs);
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
#else
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    return !error;
#endif
}

// Saves in place of other instances wait while this one writes: a lock on one byte far beyond
// the end of the file, where no reader of the file looks (Windows' locks keep readers off the
// bytes they cover). Where the file system has no such locks, the save goes on without.
class InPlaceLock
{
public:
    explicit InPlaceLock(QFile &file) : m_file(file)
    {
        const QDeadlineTimer deadline(kInPlaceWaitMs);
        for (;;) {
            const Attempt attempt = tryLock(true);
            if (attempt != Attempt::Busy) {
                m_held = attempt == Attempt::Taken;
                return;
            }
            if (deadline.hasExpired()) {
                m_refused = true;
                return;
            }
            QThread::msleep(20);
        }
    }
    ~InPlaceLock()
    {
        if (m_held)
            tryLock(false);
    }
    // Another instance's save held the file all the time waited.
    bool refused() const { return m_refused; }

private:
    enum class Attempt { Taken, Busy, Unsupported };
    static constexpr qint64 kOffset = 0x7FFFFFFE; // within 31 bits, for every file system

    Attempt tryLock(bool take)
    {
#ifdef Q_OS_WIN
        const HANDLE handle = HANDLE(::_get_osfhandle(m_file.handle()));
        OVERLAPPED at{};
        at.Offset = DWORD(kOffset);
        if (!take)
            return ::UnlockFileEx(handle, 0, 1, 0, &at) ? Attempt::Taken : Attempt::Unsupported;
        if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
            return Attempt::Taken;
        return ::GetLastError() == ERROR_LOCK_VIOLATION ? Attempt::Busy : Attempt::Unsupported;
#else
        struct flock range {};
        range.l_type = take ? F_WRLCK : F_UNLCK;
        range.l_whence = SEEK_SET;
        range.l_start = kOffset;
        range.l_len = 1;
        if (::fcntl(m_file.handle(), F_SETLK, &range) == 0)
            return Attempt::Taken;
        return errno == EACCES || errno == EAGAIN ? Attempt::Busy : Attempt::Unsupported;
#endif
    }

    QFile &m_file;
    bool m_held = false;
    bool m_refused = false;
};

enum class Outcome { Replaced, Failed, NoNewFile };

// `lockHeld`: this save holds the directory's lock, so a temporary file there is one left by a
// save that was cut short, never another instance's save under way.
Outcome replaceThroughTemporary(const QString &path, const QByteArray &bytes, bool existed, bool lockHeld)
{
    const QString temporary = path + QStringLiteral(".tmp");
    QFile file(temporary);
    const QIODevice::OpenMode fresh = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    // One left by a save that was cut short is removed and made again.
    if (!file.open(fresh)
        && !(lockHeld && QFileInfo(temporary).isFile() && QFile::remove(temporary) && file.open(fresh)))
        return Outcome::NoNewFile;
    bool ok = file.write(bytes) == bytes.size();
    if (ok && existed) // the replacement may be read and written by whoever could before
        file.setPermissions(QFile::permissions(path));
    ok = ok && synced(file);
    file.close();
    if (ok) {
        testhook::holdAt(testhook::kReplacing);
        ok = renameOver(temporary, path);
    }
    if (!ok)
        QFile::remove(temporary);
    return ok ? Outcome::Replaced : Outcome::Failed;
}

// Through a link that names no file yet, the file is made; if the bytes do not all go in, it
// goes again.
bool overwriteInPlace(const QString &path, const QByteArray &bytes)
{
    const bool made = !QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const InPlaceLock lock(file);
    if (lock.refused())
        return false;
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    bool ok = file.seek(0) && file.write(bytes) == bytes.size();
    if (ok)
        testhook::holdAt(testhook::kReplacing);
    ok = ok && file.resize(bytes.size());
    if (!ok) { // the old bytes fit where they were
        file.seek(0);
        file.write(old);
        file.resize(old.size());
    }
    ok = synced(file) && ok;
    file.close();
    if (!ok && made)
        file.remove();
    return ok;
}

#ifdef Q_OS_UNIX
// The current directory after it was deleted: the kernel still knows the name it had.
QString deletedDirectory()
{
    QByteArray bytes(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/cwd", bytes.data(), size_t(bytes.size()));
    if (length <= 0 || length >= bytes.size())
        return QDir::currentPath();
    bytes.truncate(length);
    const QByteArray mark = " (deleted)";
    if (bytes.endsWith(mark))
        bytes.chop(mark.size());
    return readableName(bytes);
}
#endif

QString currentDirectory()
{
#ifdef Q_OS_UNIX
    QByteArray bytes(4096, '\0');
    while (!::getcwd(bytes.data(), size_t(bytes.size()))) {
        if (errno == ENOENT)
            return deletedDirectory();
        if (errno != ERANGE)
            return QDir::currentPath();
        bytes.resize(bytes.size() * 2);
    }
    return readableName(QByteArray(bytes.constData()));
#else
    return QDir::currentPath();
#endif
}

} // namespace

bool replace(const QString &path, const QByteArray &bytes)
{
    if (!isFileOrNothing(path))
        return false;
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable())
        return false;
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    const bool locked = lock.tryLock(kLockWaitMs);
    // Another instance's save that has not ended in all that time; where no lock file can be made
    // (a directory that takes no new file, a full disk), a temporary file cannot be either.
    if (!locked && lock.error() == QLockFile::LockFailedError)
        return false;
    // Through a link the file it names is written, and the link stays.
    if (!info.isSymbolicLink()) {
        switch (replaceThroughTemporary(path, bytes, info.exists(), locked)) {
        case Outcome::Replaced: return true;
        case Outcome::Failed: return false;
        case Outcome::NoNewFile: break;
        }
    }
    return (info.exists() || info.isSymbolicLink()) && overwriteInPlace(path, bytes);
}

QString readableName(const QByteArray &bytes)
{
    QString out;
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar lead = uchar(bytes[i]);
        if (lead < 0x80) {
            out += QChar(lead);
            ++i;
            continue;
        }
        const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length > 0 && i + length <= bytes.size()) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString character = utf8.decode(bytes.mid(i, length));
            if (!utf8.hasError()) {
                out += character;
                i += length;
                continue;
            }
        }
        out += QChar(kHighHalf[lead - 0x80]);
        ++i;
    }
    return out;
}

QString shown(const QString &path)
{
    if (QDir::isAbsolutePath(path))
        return QDir::toNativeSeparators(path);
    return QDir::toNativeSeparators(QDir(currentDirectory()).filePath(path));
}

} // namespace localfiles
