// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and memory of programs, measured from outside on a running X server.
//
// The probe starts each program itself and watches the server: it hears every top-level window
// being created (SubstructureNotify on the root), asks the DAMAGE extension to report every
// drawing into it, and takes the program's window as painted once drawings since its MapNotify
// cover every pixel of it. Times are the probe's monotonic clock at the moment each event is
// read, counted from just before fork(); the probe sleeps in poll() on the server's socket, so
// their resolution is that of the scheduler, well under a millisecond. One second after the
// paint it reads VmHWM and VmRSS from /proc and checks that the window still shows the picture
// it had when it was first complete.
//
// Usage: startup_probe [--pairs N] [--warmup N] [--settle-ms MS] GAME FLOOR [OTHER...]
// The programs run in turn, GAME first, N rounds after the warm-up ones; each is compared with
// FLOOR in the same round. Summary rows go to stdout, one line per run to stderr.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace cromadix::bench
{
namespace
{

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

struct RunResult {
    bool painted = false;
    double mapped = -1;     // MapNotify of the window
    double exposed = -1;    // first Expose of the window
    double firstDrawn = -1; // first drawing into it
    double complete = -1;   // drawings cover the whole window
    int width = 0, height = 0;
    int drawingsAfter = 0; // drawings during the second that follows
    bool sameAfterSettle = false;
    long peakKiB = 0, residentKiB = 0;
    double cpuMs = 0; // processor time of all its threads when it was complete
};

class Probe
{
public:
    Probe()
    {
        int screenNumber = 0;
        c_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c_))
            fail("cannot connect to the X server");
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        root_ = it.data->root;

        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }
    ~Probe() { xcb_disconnect(c_); }

    RunResult run(const std::string &program, int settleMs)
    {
        discardEvents(100);
        RunResult r;
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid < 0)
            fail("fork failed");
        if (pid == 0) {
            // Beside its own copy, so that whatever it creates beside itself lands there.
            const std::string folder = program.substr(0, program.rfind('/'));
            if (chdir(folder.c_str()) != 0)
                _exit(126);
            const int log = open((program + ".log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (log >= 0) {
                dup2(log, 1);
                dup2(log, 2);
            }
            execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }

        struct Known {
            int width, height;
            bool overrideRedirect;
        };
        std::map<xcb_window_t, Known> known;
        xcb_window_t target = XCB_NONE;
        std::vector<uint8_t> covered;
        std::size_t coveredCount = 0;

        const auto handle = [&](xcb_generic_event_t *ev) {
            const uint8_t type = ev->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto *e = reinterpret_cast<xcb_create_notify_event_t *>(ev);
                if (e->parent != root_)
                    return;
                known[e->window] = {e->width, e->height, e->override_redirect != 0};
                xcb_damage_create(c_, xcb_generate_id(c_), e->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                const uint32_t mask = XCB_EVENT_MASK_EXPOSURE;
                xcb_change_window_attributes(c_, e->window, XCB_CW_EVENT_MASK, &mask);
                xcb_flush(c_);
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                auto *e = reinterpret_cast<xcb_configure_notify_event_t *>(ev);
                if (auto it = known.find(e->window); it != known.end()) {
                    it->second.width = e->width;
                    it->second.height = e->height;
                }
            } else if (type == XCB_MAP_NOTIFY) {
                auto *e = reinterpret_cast<xcb_map_notify_event_t *>(ev);
                if (e->event != root_ || target != XCB_NONE || e->override_redirect)
                    return;
                auto it = known.find(e->window);
                if (it == known.end())
                    return;
                target = e->window;
                r.mapped = msSince(start);
                r.width = it->second.width;
                r.height = it->second.height;
                covered.assign(std::size_t(r.width) * std::size_t(r.height), 0);
            } else if (type == XCB_EXPOSE) {
                auto *e = reinterpret_cast<xcb_expose_event_t *>(ev);
                if (e->window == target && r.exposed < 0)
                    r.exposed = msSince(start);
            } else if (type == damageEvent_) {
                auto *e = reinterpret_cast<xcb_damage_notify_event_t *>(ev);
                if (target == XCB_NONE || e->drawable != target)
                    return;
                if (r.painted) {
                    ++r.drawingsAfter;
                    return;
                }
                if (r.firstDrawn < 0)
                    r.firstDrawn = msSince(start);
                const int x0 = std::max(0, int(e->area.x));
                const int y0 = std::max(0, int(e->area.y));
                const int x1 = std::min(r.width, int(e->area.x) + int(e->area.width));
                const int y1 = std::min(r.height, int(e->area.y) + int(e->area.height));
                for (int y = y0; y < y1; ++y) {
                    uint8_t *row = covered.data() + std::size_t(y) * std::size_t(r.width);
                    for (int x = x0; x < x1; ++x)
                        if (!row[x]) {
                            row[x] = 1;
                            ++coveredCount;
                        }
                }
                if (coveredCount == covered.size() && !covered.empty()) {
                    r.complete = msSince(start);
                    r.painted = true;
                    r.cpuMs = processorMs(pid);
                }
            }
        };

        const Clock::time_point deadline = start + std::chrono::seconds(20);
        while (!r.painted && Clock::now() < deadline)
            pump(handle, 50);

        if (r.painted) {
            const uint64_t first = pictureHash(target, r.width, r.height);
            const Clock::time_point settle = Clock::now() + std::chrono::milliseconds(settleMs);
            while (Clock::now() < settle)
                pump(handle, int(std::max<long long>(
                                 1, std::chrono::duration_cast<std::chrono::milliseconds>(
                                        settle - Clock::now())
                                        .count())));
            readMemory(pid, r);
            r.sameAfterSettle = pictureHash(target, r.width, r.height) == first;
        }
        stop(pid);
        return r;
    }

private:
    template <typename Handler> void pump(Handler &handle, int timeoutMs)
    {
        bool any = false;
        while (xcb_generic_event_t *ev = xcb_poll_for_event(c_)) {
            handle(ev);
            free(ev);
            any = true;
        }
        if (xcb_connection_has_error(c_))
            fail("lost the X server");
        if (any)
            return;
        pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
        poll(&p, 1, timeoutMs);
    }

    void discardEvents(int quietMs)
    {
        auto ignore = [](xcb_generic_event_t *) {};
        const Clock::time_point until = Clock::now() + std::chrono::milliseconds(quietMs);
        while (Clock::now() < until)
            pump(ignore, 10);
    }

    uint64_t pictureHash(xcb_window_t w, int width, int height)
    {
        xcb_get_image_reply_t *reply =
            xcb_get_image_reply(c_,
                                xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0,
                                              uint16_t(width), uint16_t(height), ~0u),
                                nullptr);
        if (!reply)
            return 0;
        const uint8_t *data = xcb_get_image_data(reply);
        const int length = xcb_get_image_data_length(reply);
        uint64_t h = 1469598103934665603ull;
        for (int i = 0; i < length; ++i)
            h = (h ^ data[i]) * 1099511628211ull;
        free(reply);
        return h;
    }

    // From the scheduler's own accounting, in nanoseconds, summed over the threads.
    static double processorMs(pid_t pid)
    {
        const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
        double ns = 0;
        if (DIR *dir = opendir(tasks.c_str())) {
            while (dirent *e = readdir(dir)) {
                if (e->d_name[0] == '.')
                    continue;
                std::ifstream stat(tasks + "/" + e->d_name + "/schedstat");
                double onCpu = 0;
                if (stat >> onCpu)
                    ns += onCpu;
            }
            closedir(dir);
        }
        return ns / 1.0e6;
    }

    static void readMemory(pid_t pid, RunResult &r)
    {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            std::istringstream in(line);
            std::string key;
            long value = 0;
            in >> key >> value;
            if (key == "VmHWM:")
                r.peakKiB = value;
            else if (key == "VmRSS:")
                r.residentKiB = value;
        }
    }

    static void stop(pid_t pid)
    {
        kill(pid, SIGTERM);
        for (int i = 0; i < 300; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return;
            usleep(10000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    [[noreturn]] static void fail(const char *why)
    {
        std::fprintf(stderr, "startup_probe: %s\n", why);
        std::exit(2);
    }

    xcb_connection_t *c_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
};

struct Summary {
    double median = 0, p25 = 0, p75 = 0, max = 0;
};

Summary summarize(std::vector<double> v)
{
    Summary s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    const auto rank = [&](double p) {
        const std::size_t k =
            std::clamp<std::size_t>(std::size_t(std::ceil(p * double(v.size()))), 1, v.size());
        return v[k - 1];
    };
    s.median = rank(0.5);
    s.p25 = rank(0.25);
    s.p75 = rank(0.75);
    s.max = v.back();
    return s;
}

void row(const std::string &section, const std::string &what, const std::string &median,
         const std::string &spread, const std::string &p99, const std::string &reference,
         const std::string &ratio, const std::string &goal, const std::string &status)
{
    std::printf("ROW|%s|%s|%s|%s|%s|%s|%s|%s|%s\n", section.c_str(), what.c_str(), median.c_str(),
                spread.c_str(), p99.c_str(), reference.c_str(), ratio.c_str(), goal.c_str(),
                status.c_str());
}

std::string fixed(double v, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

} // namespace
} // namespace cromadix::bench

int main(int argc, char *argv[])
{
    using namespace cromadix::bench;
    int rounds = 20, warmup = 2, settleMs = 1000;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pairs" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (a == "--warmup" && i + 1 < argc)
            warmup = std::atoi(argv[++i]);
        else if (a == "--settle-ms" && i + 1 < argc)
            settleMs = std::atoi(argv[++i]);
        else
            programs.push_back(a);
    }
    if (programs.size() < 2) {
        std::fprintf(stderr, "usage: startup_probe [--pairs N] [--warmup N] [--settle-ms MS] "
                             "GAME FLOOR [OTHER...]\n");
        return 2;
    }

    // Per program: times to painted and to mapped, memory; and each round's ratio to the floor.
    struct Figures {
        std::vector<double> complete, mapped, peak, resident, ratio, ratioToText, cpu;
    };
    std::vector<Figures> figures(programs.size());
    int unsettled = 0, failed = 0;
    Probe probe;
    for (int i = 0; i < warmup + rounds; ++i) {
        std::vector<RunResult> round;
        for (std::size_t k = 0; k < programs.size(); ++k) {
            round.push_back(probe.run(programs[k], settleMs));
            const RunResult &r = round.back();
            const std::string name = programs[k].substr(programs[k].rfind('/') + 1);
            std::fprintf(stderr,
                         "%s %-14s %s: mapped %7.1f  exposed %7.1f  first drawing %7.1f  "
                         "complete %7.1f ms  %dx%d  drawings after %d  same after %d ms: %s  "
                         "VmHWM %ld KiB  VmRSS %ld KiB  processor %.1f ms\n",
                         i < warmup ? "warm-up" : "run    ", name.c_str(),
                         r.painted ? "ok" : "NOT PAINTED", r.mapped, r.exposed, r.firstDrawn,
                         r.complete, r.width, r.height, r.drawingsAfter, settleMs,
                         r.sameAfterSettle ? "yes" : "no", r.peakKiB, r.residentKiB, r.cpuMs);
        }
        if (i < warmup)
            continue;
        if (std::any_of(round.begin(), round.end(),
                        [](const RunResult &r) { return !r.painted; })) {
            ++failed;
            continue;
        }
        for (std::size_t k = 0; k < round.size(); ++k) {
            const RunResult &r = round[k];
            unsettled += !r.sameAfterSettle;
            figures[k].complete.push_back(r.complete);
            figures[k].mapped.push_back(r.mapped);
            figures[k].peak.push_back(double(r.peakKiB));
            figures[k].resident.push_back(double(r.residentKiB));
            figures[k].cpu.push_back(r.cpuMs);
            figures[k].ratio.push_back(r.complete / round[1].complete);
            // The honest limit: any window that draws a line of text pays for the fonts.
            if (round.size() > 2)
                figures[k].ratioToText.push_back(r.complete / round[2].complete);
        }
    }

    const std::string section = "Start-up under Xvfb (" +
                                std::to_string(figures[0].complete.size()) +
                                " interleaved rounds, DAMAGE observer)";
    const auto msText = [](double v) { return fixed(v, 1) + " ms"; };
    const auto spread = [](const Summary &s) { return fixed(s.p25, 1) + "–" + fixed(s.p75, 1); };
    const auto mibText = [](double kib) { return fixed(kib / 1024.0, 1) + " MiB"; };
    const Summary fc = summarize(figures[1].cpu);
    const Summary f = summarize(figures[1].complete), fm = summarize(figures[1].mapped),
                  fh = summarize(figures[1].peak), fr = summarize(figures[1].resident);
    for (std::size_t k = 0; k < programs.size(); ++k) {
        if (k == 1)
            continue;
        const Figures &x = figures[k];
        const Summary c = summarize(x.complete), m = summarize(x.mapped), h = summarize(x.peak),
                      r = summarize(x.resident), q = summarize(x.ratio), u = summarize(x.cpu);
        std::string who = "game";
        if (k != 0) {
            who = "other: ";
            who.append(programs[k], programs[k].rfind('/') + 1);
        }
        const bool judged = k == 0;
        const auto ratios = [](const Summary &s) {
            return fixed(s.median, 2) + " (round ratios " + fixed(s.p25, 2) + "–" +
                   fixed(s.p75, 2) + ")";
        };
        row(section, who + ": start → window mapped and completely painted", msText(c.median),
            spread(c), "max " + msText(c.max), "floor " + msText(f.median), ratios(q), "",
            "(information)");
        if (judged && !x.ratioToText.empty()) {
            const Summary t = summarize(x.ratioToText), ft = summarize(figures[2].complete);
            row(section, "game: start → mapped and painted, against the one-label window",
                msText(c.median), spread(c), "max " + msText(c.max),
                "floor_text_window " + msText(ft.median), ratios(t), "≤ 1.10 × floor_text_window",
                t.median <= 1.10 ? "met" : "MISSED");
        }
        if (k == 0)
            row(section, "floor (bare 596×724 QWidget): start → mapped and painted",
                msText(f.median), spread(f), "max " + msText(f.max), "", "", "", "(reference)");
        row(section, who + ": processor time until painted (all threads)", msText(u.median),
            spread(u), "max " + msText(u.max), "floor " + msText(fc.median),
            fixed(u.median / fc.median, 2), "", "(information)");
        row(section, who + ": start → window mapped (MapNotify)", msText(m.median), spread(m),
            "max " + msText(m.max), "floor " + msText(fm.median), fixed(m.median / fm.median, 2),
            "", "(information)");
        row(section, who + ": peak resident (VmHWM) 1 s after painted", mibText(h.median),
            mibText(h.p25) + "–" + mibText(h.p75), "", "floor " + mibText(fh.median),
            "+" + mibText(h.median - fh.median), judged ? "≤ floor + 8 MiB" : "",
            judged ? (h.median - fh.median <= 8 * 1024 ? "met" : "MISSED") : "(information)");
        if (judged)
            row(section, who + ": resident (VmRSS) 1 s after painted", mibText(r.median), "", "",
                "floor " + mibText(fr.median), "+" + mibText(r.median - fr.median), "",
                "(information)");
    }
    std::fprintf(stderr,
                 "rounds measured: %zu, failed: %d; windows whose picture changed in the second "
                 "after being complete: %d\n",
                 figures[0].complete.size(), failed, unsettled);
    return 0;
}
