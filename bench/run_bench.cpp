// Start-up benchmark of Alkemo against the bare window, at the normal window size, at 200 %
// (Alkemo.ini asking for it, the bare window started with --zoom 200) and with the table of 118
// elements (Alkemo.ini saying "Prvky: 118"), then the interaction benchmark.
//
// Each program is started as a child process with --quit-after-first-paint, alternating between
// the two (which one goes first alternates too), in a temporary working directory without
// Alkemo.ini. Measured per run: spawn to the first paint (the child prints when it was, on the
// same monotonic clock), spawn to the child's exit, and the child's peak resident memory from
// wait4 (ru_maxrss). This program links no Qt: ru_maxrss of a child counts the memory of the
// parent it was spawned from until exec, so the parent stays small.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Options {
    std::string alkemo = ALKEMO_BINARY;
    std::string bare = BARE_WINDOW_BINARY;
    std::string interactions = INTERACTIONS_BINARY;
    std::string platform;
    int runs = 20;
    int warmup = 3;
    bool quick = false;
    bool startupOnly = false;
};

struct Run {
    double firstPaintMs = 0;
    double exitMs = 0;
    double peakMiB = 0;
};

struct Program {
    const char *label;
    std::string path;
    std::vector<Run> runs;
};

// A child that never paints is stopped after this long.
constexpr unsigned kChildTimeoutSeconds = 60;
volatile pid_t runningChild = 0;

void stopRunningChild(int)
{
    if (runningChild > 0)
        kill(runningChild, SIGKILL);
}

double nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "alkemo_bench: %s\n", what.c_str());
    std::exit(1);
}

std::string readAll(int fd)
{
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            out.append(buf, size_t(n));
    return out;
}

std::vector<char *> environmentFor(const std::string &platform, std::vector<std::string> &storage)
{
    storage.clear();
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            storage.emplace_back(*e);
    storage.push_back("QT_QPA_PLATFORM=" + platform);
    std::vector<char *> env;
    for (std::string &s : storage)
        env.push_back(s.data());
    env.push_back(nullptr);
    return env;
}

// Starts `path` with --quit-after-first-paint and `extra` arguments, and waits for it.
Run runOnce(const std::string &path, const std::vector<std::string> &extra, const std::string &platform,
            const std::string &errorLog)
{
    int out[2];
    if (pipe(out) != 0)
        fail("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> envStorage;
    std::vector<char *> env = environmentFor(platform, envStorage);
    std::string flag = "--quit-after-first-paint";
    std::vector<std::string> args = extra;
    std::vector<char *> argv = {const_cast<char *>(path.c_str()), flag.data()};
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const double start = nowNs();
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0)
        fail("cannot start " + path + ": " + std::strerror(rc));
    runningChild = pid;
    alarm(kChildTimeoutSeconds);
    const std::string printed = readAll(out[0]);
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR)
            fail("wait4 failed");
    const double end = nowNs();
    alarm(0);
    runningChild = 0;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        fail(path + " painted nothing within " + std::to_string(kChildTimeoutSeconds) + " s; its messages are in " +
             errorLog);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(path + " did not exit cleanly; its messages are in " + errorLog);
    char *rest = nullptr;
    const double paintedNs = std::strtod(printed.c_str(), &rest);
    if (rest == printed.c_str() || paintedNs < start || paintedNs > end)
        fail(path + " printed no first-paint time; its messages are in " + errorLog);

    Run r;
    r.firstPaintMs = (paintedNs - start) / 1e6;
    r.exitMs = (end - start) / 1e6;
    r.peakMiB = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double minimum(const std::vector<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}

std::vector<double> column(const std::vector<Run> &runs, double Run::*field)
{
    std::vector<double> v;
    for (const Run &r : runs)
        v.push_back(r.*field);
    return v;
}

std::string loadAverage()
{
    FILE *f = std::fopen("/proc/loadavg", "r");
    if (!f)
        return "?";
    char buf[128] = {};
    if (!std::fgets(buf, sizeof buf, f))
        buf[0] = 0;
    std::fclose(f);
    std::string s(buf);
    const size_t cut = s.find(' ', s.find(' ', s.find(' ') + 1) + 1);
    return s.substr(0, cut);
}

void printStartup(const Program &bare, const Program &alkemo, const Options &o, const char *what)
{
    std::printf("\nStart-up %s: spawn -> first paint -> exit, platform %s, %zu runs each after %d warm-up, "
                "alternating\n\n",
                what, o.platform.c_str(), alkemo.runs.size(), o.warmup);
    std::printf("%-22s %12s %12s %12s %12s %12s %12s\n", "", "paint min", "paint med", "exit min", "exit med",
                "RSS min", "RSS med");
    std::printf("%-22s %12s %12s %12s %12s %12s %12s\n", "", "ms", "ms", "ms", "ms", "MiB", "MiB");
    for (const Program *p : {&bare, &alkemo}) {
        const auto paint = column(p->runs, &Run::firstPaintMs);
        const auto exit = column(p->runs, &Run::exitMs);
        const auto rss = column(p->runs, &Run::peakMiB);
        std::printf("%-22s %12.1f %12.1f %12.1f %12.1f %12.1f %12.1f\n", p->label, minimum(paint), median(paint),
                    minimum(exit), median(exit), minimum(rss), median(rss));
    }
    auto ratio = [&](double Run::*field, bool useMedian) {
        const auto a = column(alkemo.runs, field);
        const auto b = column(bare.runs, field);
        return useMedian ? median(a) / median(b) : minimum(a) / minimum(b);
    };
    std::printf("%-22s %11.2fx %11.2fx %11.2fx %11.2fx %11.2fx %11.2fx\n", "Alkemo / bare", ratio(&Run::firstPaintMs, false),
                ratio(&Run::firstPaintMs, true), ratio(&Run::exitMs, false), ratio(&Run::exitMs, true),
                ratio(&Run::peakMiB, false), ratio(&Run::peakMiB, true));

    // Each Alkemo run against the bare run next to it: robust against the load changing.
    std::vector<double> paired;
    for (size_t i = 0; i < alkemo.runs.size(); ++i)
        paired.push_back(alkemo.runs[i].firstPaintMs / bare.runs[i].firstPaintMs);
    const double paintRatio = ratio(&Run::firstPaintMs, true);
    const double rssRatio = ratio(&Run::peakMiB, true);
    std::printf("%-22s %24.2fx  (median of the ratios of neighbouring runs)\n", "first paint, paired", median(paired));
    std::printf("\nTargets: start-up within 1.2x of the bare window: %s (%.2fx); peak memory within 1.2x: %s "
                "(%.2fx)\n",
                paintRatio <= 1.2 ? "met" : "MISSED", paintRatio, rssRatio <= 1.2 ? "met" : "MISSED", rssRatio);
}

Options parse(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                fail("missing value after " + a);
            return argv[++i];
        };
        if (a == "--runs")
            o.runs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--warmup")
            o.warmup = std::max(0, std::atoi(value().c_str()));
        else if (a == "--platform")
            o.platform = value();
        else if (a == "--alkemo")
            o.alkemo = value();
        else if (a == "--bare")
            o.bare = value();
        else if (a == "--quick")
            o.quick = true;
        else if (a == "--startup-only")
            o.startupOnly = true;
        else {
            std::fprintf(stderr,
                         "usage: alkemo_bench [--platform xcb|offscreen] [--runs N] [--warmup N] [--quick] "
                         "[--startup-only] [--alkemo PATH] [--bare PATH]\n"
                         "  --alkemo, --bare   other builds of the two programs to start\n"
                         "  --quick   two runs each, one warm-up, few interaction rounds: only checks that it works\n");
            std::exit(a == "--help" ? 0 : 2);
        }
    }
    // The runs start in a temporary directory: relative paths are taken from here.
    for (std::string *path : {&o.alkemo, &o.bare, &o.interactions})
        if (char *absolute = realpath(path->c_str(), nullptr)) {
            *path = absolute;
            std::free(absolute);
        }
    if (o.quick) {
        o.runs = 2;
        o.warmup = 1;
    }
    if (o.platform.empty()) {
        const char *env = std::getenv("QT_QPA_PLATFORM");
        o.platform = env && *env ? env : (std::getenv("DISPLAY") ? "xcb" : "offscreen");
    }
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    const Options o = parse(argc, argv);
    std::signal(SIGALRM, stopRunningChild);

    // A fresh working directory: no Alkemo.ini to read, and none may be written.
    char dirTemplate[] = "/tmp/alkemo-bench-XXXXXX";
    const char *dir = mkdtemp(dirTemplate);
    if (!dir || chdir(dir) != 0)
        fail("cannot make a temporary working directory");
    const std::string errorLog = std::string(dir) + "/stderr.txt";

    std::printf("Load average before: %s\n", loadAverage().c_str());
    std::fflush(stdout);
    // At 200 % the window must fit the screen, or Alkemo opens smaller: the offscreen platform's
    // own screen (800 × 600) is replaced by a large one.
    const std::string screenFile = std::string(dir) + "/screen.json";
    const std::string zoomedPlatform =
        o.platform == "offscreen" ? "offscreen:configfile=" + screenFile : o.platform;
    // What Alkemo.ini says in each round (nothing: no file), and the window size it asks for.
    struct Setup {
        const char *what;
        const char *settings;
        int zoom;
    };
    for (const Setup &setup : {Setup{"at 100 %", "", 100}, Setup{"at 200 %", "Zoom: 200\r\n", 200},
                               Setup{"with 118 elements", "Prvky: 118\r\n", 100}}) {
        const int zoom = setup.zoom;
        const bool zoomed = zoom != 100;
        const size_t settingsSize = std::strlen(setup.settings);
        if (settingsSize > 0) {
            FILE *ini = std::fopen("Alkemo.ini", "wb");
            if (!ini)
                fail("cannot write Alkemo.ini");
            std::fputs(setup.settings, ini);
            std::fclose(ini);
        }
        if (zoomed) {
            FILE *screen = std::fopen(screenFile.c_str(), "wb");
            if (!screen)
                fail("cannot write the screen description");
            std::fputs("{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"large\", \"x\": 0, \"y\": 0, "
                       "\"width\": 2560, \"height\": 1440, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n",
                       screen);
            std::fclose(screen);
        }
        const std::vector<std::string> bareArgs =
            zoomed ? std::vector<std::string>{"--zoom", std::to_string(zoom)} : std::vector<std::string>{};
        const std::string &platform = zoomed ? zoomedPlatform : o.platform;
        Program bare{"bare Qt window", o.bare, {}};
        Program alkemo{"Alkemo", o.alkemo, {}};
        for (int round = 0; round < o.warmup + o.runs; ++round) {
            Program *order[2] = {&bare, &alkemo};
            if (round % 2)
                std::swap(order[0], order[1]);
            for (Program *p : order) {
                const Run r = runOnce(p->path, p == &bare ? bareArgs : std::vector<std::string>{}, platform, errorLog);
                if (round >= o.warmup)
                    p->runs.push_back(r);
            }
        }
        struct stat st{};
        if (settingsSize == 0 && stat("Alkemo.ini", &st) == 0)
            fail("Alkemo wrote Alkemo.ini although --quit-after-first-paint must not");
        if (settingsSize > 0 && (stat("Alkemo.ini", &st) != 0 || size_t(st.st_size) != settingsSize))
            fail("Alkemo changed Alkemo.ini although --quit-after-first-paint must not");
        unlink("Alkemo.ini");
        unlink(screenFile.c_str());

        printStartup(bare, alkemo, o, setup.what);
        std::printf("Load average after: %s\n", loadAverage().c_str());
        std::fflush(stdout);
    }

    int rc = 0;
    if (!o.startupOnly) {
        // The interactions run in their own process, on the same platform; its warnings go to
        // the log, shown only when it fails.
        std::vector<std::string> envStorage;
        std::vector<char *> env = environmentFor(o.platform, envStorage);
        std::string quick = "--quick";
        char *args[] = {const_cast<char *>(o.interactions.c_str()), o.quick ? quick.data() : nullptr, nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, o.interactions.c_str(), &actions, nullptr, args, env.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            fail("cannot start " + o.interactions + ": " + std::strerror(spawned));
        int status = 0;
        while (waitpid(pid, &status, 0) < 0)
            if (errno != EINTR)
                fail("waitpid failed");
        rc = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
        if (rc != 0)
            fail(o.interactions + " failed; its messages are in " + errorLog);
    }
    unlink(errorLog.c_str());
    if (chdir("/") != 0 || rmdir(dir) != 0)
        std::fprintf(stderr, "alkemo_bench: could not remove %s\n", dir);
    return rc;
}
