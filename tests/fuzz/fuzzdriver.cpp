// The mutation loop: reads a corpus folder (seeding it from the target's
// writers when empty), mutates inputs with a seeded generator, and stops the
// process with the input saved as an artifact when a run crashes, takes longer
// than the per-input time limit or makes the process larger than the memory
// limit. Options as libFuzzer spells them: -max_total_time=S -runs=N
// -timeout=S -rss_limit_mb=M -seed=N -artifact_prefix=P; a file argument
// instead of a folder runs that file once (a reproducer).
#include "fuzzdriver.h"

#include "hdrapplication.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sanitizer/common_interface_defs.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

namespace fuzz
{
// JoinParts does not escape this sequence, so a part that contains it comes back from SplitParts
// as two.
const QByteArray kPartSeparator = QByteArrayLiteral("\n#==part==#\n");

// Returns exactly `parts` entries whatever the input holds, so callers can index them without
// checking. Two parts "a" and "b" split with `parts` 4 give "a", "b" and two empty arrays.
std::vector<QByteArray> SplitParts(QByteArray const& input, size_t parts)
{
    std::vector<QByteArray> out;
    qsizetype from = 0;
    while (out.size() + 1 < parts) {
        const qsizetype at = input.indexOf(kPartSeparator, from);
        if (at < 0)
            break;
        out.push_back(input.mid(from, at - from));
        from = at + kPartSeparator.size();
    }
    // The rest goes into one last part, with any further separators still in it, as the loop stops
    // one part short of the limit.
    out.push_back(input.mid(from));
    out.resize(parts);
    return out;
}

QByteArray JoinParts(std::vector<QByteArray> const& parts)
{
    QByteArray out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += kPartSeparator;
        out += parts[i];
    }
    return out;
}
} // namespace fuzz

namespace
{
struct SOptions {
    // The time for mutated inputs alone; the first pass over the corpus is not counted in it. A
    // negative `runs` means no limit on their number.
    double totalSeconds = 60;
    long long runs = -1;
    double timeoutSeconds = 60;
    long long rssLimitMb = 2048;
    unsigned seed = 1;
    std::string artifactPrefix = "./";
    QStringList paths;
};

// The input being run, for the watchdog and the sanitizer's last words.
std::atomic<const QByteArray*> g_pCurrent{nullptr};
// Negative while no input is running; the watchdog then has nothing to time.
std::atomic<long long> g_iStartedMs{-1};
std::string g_strArtifactPrefix;
// Set by the first caller of WriteArtifact and never cleared, so one process reports one finding
// at most.
std::atomic<bool> g_bWritten{false};

// The steady clock does not jump when the system time is changed, which could otherwise look like
// a timeout.
long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Plain C I/O only: this runs from the sanitizer's death callback and the watchdog.
void WriteArtifact(const char* kind)
{
    // The exchange lets just one caller through, even when the watchdog and a dying main thread
    // arrive together, or when the abort after an uncaught exception sets off the death callback
    // as well.
    if (g_bWritten.exchange(true))
        return;
    // Null between inputs and during startup: a crash there leaves no artifact.
    const QByteArray* input = g_pCurrent.load();
    if (!input)
        return;
    // Named by content, so the same input found again gets the same file name.
    const QByteArray hash = QCryptographicHash::hash(*input, QCryptographicHash::Sha1).toHex();
    // The prefix is put in front as it is, with no slash added: "out/" gives out/crash-<hash>,
    // while "out" gives outcrash-<hash>.
    const std::string path = g_strArtifactPrefix + kind + "-" + hash.toStdString();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(input->constData(), 1, size_t(input->size()), f);
        std::fclose(f);
        std::fprintf(stderr, "==fuzz== %s: input written to %s (%lld bytes)\n", kind, path.c_str(),
                     static_cast<long long>(input->size()));
    }
}

long long RssMb()
{
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    // The second field of statm is the resident size in pages. With pages of 4096 bytes, 25600 of
    // them are 25600 * 4 / 1024 = 100 MB. A failed read gives 0, which the watchdog takes as being
    // under the limit.
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024 : 0;
}

// Runs on its own detached thread until the process ends, since the main thread cannot interrupt
// an input that hangs. The thread holds its own copy of the options. Limits are looked at every 50
// ms, so a short peak in memory between two looks goes unseen.
void Watchdog(SOptions const& options)
{
    long long peak = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const long long rss = RssMb();
        if (rss > peak)
            peak = rss;
        if (rss > options.rssLimitMb) {
            std::fprintf(stderr, "==fuzz== out-of-memory: %lld MB resident, limit %lld MB\n", rss, options.rssLimitMb);
            WriteArtifact("oom");
            // _Exit skips destructors and exit handlers, which must not run here while the main
            // thread is still in the middle of an input. The code differs from that of a timeout,
            // so a calling script can tell them apart.
            std::_Exit(71);
        }
        const long long started = g_iStartedMs.load();
        if (started >= 0 && double(NowMs() - started) > options.timeoutSeconds * 1000.0) {
            std::fprintf(stderr, "==fuzz== timeout: one input ran longer than %.0f s\n", options.timeoutSeconds);
            WriteArtifact("timeout");
            std::_Exit(70);
        }
    }
}

SOptions ParseOptions(int argc, char** argv)
{
    // Numbers that cannot be read become 0 through atof and atoll, so -max_total_time=x ends the
    // run after the seeds. Unknown options are named on stderr and skipped; a lone "-" counts as a
    // path.
    SOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Gives the text after `name`, or null when the argument does not start with it:
        // "-runs=100" asked for "-runs=" gives "100".
        const auto value = [&](const char* name) -> const char* {
            const size_t n = std::strlen(name);
            return a.compare(0, n, name) == 0 ? a.c_str() + n : nullptr;
        };
        if (const char* v = value("-max_total_time="))
            o.totalSeconds = std::atof(v);
        else if (const char* v = value("-runs="))
            o.runs = std::atoll(v);
        else if (const char* v = value("-timeout="))
            o.timeoutSeconds = std::atof(v);
        else if (const char* v = value("-rss_limit_mb="))
            o.rssLimitMb = std::atoll(v);
        else if (const char* v = value("-seed="))
            o.seed = unsigned(std::strtoul(v, nullptr, 10));
        else if (const char* v = value("-artifact_prefix="))
            o.artifactPrefix = v;
        else if (a.size() > 1 && a[0] == '-')
            std::fprintf(stderr, "==fuzz== option %s ignored\n", a.c_str());
        else
            o.paths << QString::fromLocal8Bit(argv[i]);
    }
    return o;
}

// The mutations: bytes flipped and set, numbers in text and in binary replaced
// by the values that break size arithmetic, ranges cut, doubled and spliced.
class CMutator
{
public:
    CMutator(unsigned seed, QStringList const& dictionary) : m_Random(seed)
    {
        for (QString const& token : dictionary)
            m_Tokens.push_back(token.toUtf8());
    }

    QByteArray Mutate(QByteArray data, std::vector<QByteArray> const& corpus)
    {
        // One to four mutations in a row, so that an input can differ in several places at once.
        const int steps = 1 + int(Below(4));
        for (int i = 0; i < steps; ++i)
            Step(data, corpus);
        // Doubling and splicing could otherwise make the kept inputs grow without end. The cut
        // comes after the last step, so data may be longer for a moment in between.
        constexpr qsizetype kMaxInput = 1 << 20;
        if (data.size() > kMaxInput)
            data.truncate(kMaxInput);
        return data;
    }

private:
    // Below(0) gives 0 instead of dividing by zero. That is still no valid index into empty data,
    // which is why the cases that index or cut test `n` themselves.
    size_t Below(size_t n) { return n ? size_t(m_Random() % n) : 0; }

    void Step(QByteArray& data, std::vector<QByteArray> const& corpus)
    {
        static const char* const kNumbers[] = {"0",
                                               "-1",
                                               "1",
                                               "65535",
                                               "65536",
                                               "30000",
                                               "60000",
                                               "2147483647",
                                               "-2147483648",
                                               "4294967296",
                                               "1e30",
                                               "-1e30",
                                               "nan",
                                               "inf",
                                               "100000",
                                               "0.5",
                                               "1e-30",
                                               "9999999999999999999",
                                               "@Size(100000 100000)",
                                               "@Size(-1 -1)",
                                               "@Size(0 0)",
                                               "true",
                                               ""};
        static const uint32_t kWords[] = {0u,       0xffffffffu, 0x7fffffffu, 0x80000000u, 0xffffu,
                                          0x10000u, 30000u,      60000u,      1u,          0x7fffu};
        const size_t n = size_t(data.size());
        switch (Below(10)) {
        case 0: // flip a bit
            if (n)
                data[qsizetype(Below(n))] ^= char(1u << Below(8));
            break;
        case 1: { // an interesting byte
            static const unsigned char kBytes[] = {0, 1, 0x7f, 0x80, 0xff, '\n', '=', '/', '[', '@'};
            if (n)
                data[qsizetype(Below(n))] = char(kBytes[Below(sizeof kBytes)]);
            break;
        }
        case 2: { // an interesting word, either byte order
            if (n < 4)
                break;
            uint32_t w = kWords[Below(std::size(kWords))];
            // At most n - 4, so that a word of four bytes still fits.
            const size_t at = Below(n - 3);
            const bool big = Below(2);
            // A width of 2 takes the low half of the word: 30000 is 0x7530 and is written as 75 30
            // or 30 75, while 0x10000 becomes two zero bytes.
            const size_t width = Below(2) ? 4 : 2;
            for (size_t b = 0; b < width && at + b < n; ++b) {
                const size_t shift = big ? 8 * (width - 1 - b) : 8 * b;
                data[qsizetype(at + b)] = char((w >> shift) & 0xff);
            }
            break;
        }
        case 3: { // a number in text replaced
            if (!n)
                break;
            // Walks on from a random position, wrapping round at the end, to the nearest digit.
            // `tries` ends the walk after one full circle when there is none, and the check after
            // the loop then gives up.
            size_t at = Below(n);
            size_t tries = 0;
            while (tries++ < n && !(std::isdigit(static_cast<unsigned char>(data[qsizetype(at)]))))
                at = (at + 1) % n;
            if (!std::isdigit(static_cast<unsigned char>(data[qsizetype(at)])))
                break;
            // Widens to both sides so that the whole number goes: a hit on the 5 in "x=-1.5e3"
            // takes "-1.5e3", and the result may be "x=65536". An "e" directly beside a number is
            // taken with it, whatever word it belongs to.
            size_t begin = at, end = at;
            while (begin > 0 && std::strchr("0123456789.-e", data[qsizetype(begin - 1)]))
                --begin;
            while (end < n && std::strchr("0123456789.-e", data[qsizetype(end)]))
                ++end;
            data.replace(qsizetype(begin), qsizetype(end - begin), kNumbers[Below(std::size(kNumbers))]);
            break;
        }
        case 4: // a range cut out
            if (n) {
                const size_t at = Below(n);
                // One to 64 bytes, and never past the end, as the length is bounded by the n - at
                // bytes left.
                data.remove(qsizetype(at), qsizetype(1 + Below(std::min<size_t>(n - at, 64))));
            }
            break;
        case 5: // a range doubled
            if (n) {
                const size_t at = Below(n);
                const size_t len = 1 + Below(std::min<size_t>(n - at, 256));
                // mid() makes a copy first, so the insertion cannot disturb the bytes it is
                // repeating. Position n, the end, is allowed as well.
                data.insert(qsizetype(Below(n + 1)), data.mid(qsizetype(at), qsizetype(len)));
            }
            break;
        case 6: // cut off
            // The new length is 0 to n - 1, so at least one byte goes.
            if (n)
                data.truncate(qsizetype(Below(n)));
            break;
        case 7: // a dictionary token
            if (!m_Tokens.empty())
                data.insert(qsizetype(Below(n + 1)), m_Tokens[Below(m_Tokens.size())]);
            break;
        case 8: // a line of the input repeated elsewhere, or a line dropped
            if (n) {
                // Without a newline before the position this is -1, and from + 1 is then the start
                // of the first line. In "a=1\nb=2\n" position 5 gives from 3 and to 7, hence the
                // line "b=2\n" with its newline. A last line without a newline gives to = -1 and
                // is left alone.
                const qsizetype from = data.lastIndexOf('\n', qsizetype(Below(n)));
                const qsizetype to = data.indexOf('\n', from + 1);
                if (to > from) {
                    const QByteArray line = data.mid(from + 1, to - from);
                    if (Below(2))
                        data.remove(from + 1, to - from);
                    else
                        data.insert(qsizetype(Below(size_t(data.size()) + 1)), line);
                }
            }
            break;
        default: // spliced with another input
            if (!corpus.empty()) {
                // The head of this input and the tail of the other, cut at unrelated places;
                // either may be empty. Mutate works on its own copy, so the corpus entries stay as
                // they are.
                QByteArray const& other = corpus[Below(corpus.size())];
                const size_t cut = Below(n + 1);
                const size_t from = Below(size_t(other.size()) + 1);
                data = data.left(qsizetype(cut)) + other.mid(qsizetype(from));
            }
            break;
        }
    }

    std::mt19937 m_Random;
    std::vector<QByteArray> m_Tokens;
};

// A file that cannot be opened gives an empty input, which is run like any other.
QByteArray ReadFile(QString const& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Run(QByteArray const& input, uint64_t* signature)
{
    // The input is set before the start time and cleared after it, so the watchdog finds an input
    // whenever it sees a time running. Only the address is kept: the caller's array must stay
    // alive and unchanged until RunOne returns.
    g_pCurrent.store(&input);
    g_iStartedMs.store(NowMs());
    const uint64_t s = fuzz::RunOne(input);
    g_iStartedMs.store(-1);
    g_pCurrent.store(nullptr);
    if (signature)
        *signature = s;
}
} // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, which picks its platform plugin when constructed; with
    // offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const SOptions options = ParseOptions(argc, argv);
    // Set before the handlers are installed, since WriteArtifact reads it from any of them.
    g_strArtifactPrefix = options.artifactPrefix;
    __sanitizer_set_death_callback([] { WriteArtifact("crash"); });
    std::set_terminate([] {
        std::fprintf(stderr, "==fuzz== uncaught exception\n");
        WriteArtifact("crash");
        std::abort();
    });
    QApplication app(argc, argv);
    // The readers run on the engine the program starts.
    HDRApplication::StartEngine();
    fuzz::Init();
    // Started after Init, so neither limit applies to the startup.
    std::thread(Watchdog, options).detach();

    // The first path alone decides: if it is a file, all the paths are run once each as
    // reproducers and no corpus is touched.
    if (options.paths.size() >= 1 && QFileInfo(options.paths.front()).isFile()) {
        for (QString const& path : options.paths) {
            const QByteArray input = ReadFile(path);
            uint64_t signature = 0;
            Run(input, &signature);
            std::fprintf(stderr, "==fuzz== ran %s: signature %016llx\n", qPrintable(path),
                         static_cast<unsigned long long>(signature));
        }
        return 0;
    }
    // A folder need not exist yet. Paths after the first are not used in this mode.
    const QString folder = options.paths.isEmpty() ? QStringLiteral("corpus") : options.paths.front();
    QDir().mkpath(folder);
    if (QDir(folder).entryList(QDir::Files).isEmpty())
        fuzz::WriteSeeds(folder);
    std::vector<QByteArray> corpus;
    // Sorted by name, so that an index drawn from the seeded generator means the same input for
    // the same folder content.
    for (QString const& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        corpus.push_back(ReadFile(folder + QLatin1Char('/') + name));
    if (corpus.empty()) {
        std::fprintf(stderr, "==fuzz== no seeds in %s\n", qPrintable(folder));
        return 1;
    }
    std::set<uint64_t> seen;
    // The outcomes of the seeds are recorded first, so a mutated input that behaves like one of
    // them is not kept.
    for (QByteArray const& input : corpus) {
        uint64_t signature = 0;
        Run(input, &signature);
        seen.insert(signature);
    }
    std::fprintf(stderr, "==fuzz== %zu seeds, %zu outcomes; seed %u, %.0f s, timeout %.0f s, rss limit %lld MB\n",
                 corpus.size(), seen.size(), options.seed, options.totalSeconds, options.timeoutSeconds,
                 options.rssLimitMb);
    CMutator mutator(options.seed, fuzz::Dictionary());
    // A generator of its own, started from a different value, so that the choice of the input does
    // not follow the same sequence as the choice of its mutations.
    std::mt19937 pick(options.seed ^ 0x9e3779b9u);
    const long long start = NowMs();
    long long runs = 0, lastReport = start;
    // With -runs=0 only the seeds are run. The time is looked at between inputs, so the last one
    // may go past the limit.
    while ((options.runs < 0 || runs < options.runs) && double(NowMs() - start) < options.totalSeconds * 1000.0) {
        const QByteArray input = mutator.Mutate(corpus[pick() % corpus.size()], corpus);
        uint64_t signature = 0;
        Run(input, &signature);
        ++runs;
        // An input is kept only for a signature not seen before, and it can then be picked for
        // further mutation. Saved under its hash, it is also among the seeds of the next session
        // on this folder.
        if (seen.insert(signature).second) {
            corpus.push_back(input);
            const QByteArray hash = QCryptographicHash::hash(input, QCryptographicHash::Sha1).toHex();
            QFile out(folder + QLatin1Char('/') + QString::fromLatin1(hash));
            if (out.open(QIODevice::WriteOnly))
                out.write(input);
        }
        const long long now = NowMs();
        // Looked at after each run only, so a slow input delays the report; at most one line every
        // 30 seconds.
        if (now - lastReport >= 30000) {
            lastReport = now;
            std::fprintf(stderr, "==fuzz== #%lld  %.0f exec/s  corpus %zu  outcomes %zu  rss %lld MB\n", runs,
                         1000.0 * double(runs) / double(std::max(1LL, now - start)), corpus.size(), seen.size(),
                         RssMb());
        }
    }
    const double seconds = double(NowMs() - start) / 1000.0;
    std::fprintf(stderr, "==fuzz== Done %lld runs in %.0f second(s); corpus %zu, outcomes %zu, no finding\n", runs,
                 seconds, corpus.size(), seen.size());
    // Reached only if no limit or crash ended the process before, so 0 means that nothing was
    // found.
    return 0;
}
