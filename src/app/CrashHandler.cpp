/*
 * Turns a fatal signal into a text report on disk, then lets the signal end the process. Whatever
 * could allocate or lock is done beforehand: installation copies the texts, folders and clock
 * offset into one static state, and the handler works from that state with stack buffers and plain
 * system calls. The report folder is set in a second step, so a crash before that can only go to
 * the fallback folder. Work that needs the heap, such as making symbol names readable, waits for a
 * later start, which finds the newest report by its name.
 */
#include "app/CrashHandler.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#include "io/AtomicFile.h"
#include "io/FileSystem.h"
#include "utils/BuildSettings.h"
#include "utils/Folders.h"

namespace
{

constexpr std::size_t PathLimit = 4096;
constexpr int MaximumFrames = 128;
constexpr std::size_t SymbolLimit = 255;
// Largest distance in bytes between the fault address and the stack pointer, on either side, at
// which a segmentation fault is told as a stack overflow.
constexpr std::uintptr_t StackOverflowReach = 64 * 1024;
// Used twice at installation: to block these signals while the handler runs, and to attach the
// handler to each of them.
constexpr int HandledSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything the handler reads, written before any other thread exists and never freed.
struct CrashState
{
    char productName[128];
    char version[64];
    char supportAddress[256];
    // An empty folder means not set, and OpenReport passes over it.
    char reportFolder[PathLimit];
    char fallbackFolder[PathLimit];
    // Seconds east of UTC, such as 7200 for UTC+2.
    long utcOffsetSeconds;
    bool installed;
};

CrashState crashState;
// Set by the first thread that crashes and never cleared, as the process ends afterwards.
std::atomic<bool> handlingCrash{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The handler runs on this memory, because a thread that has overflowed its own stack has no room
// left for a signal frame.
alignas(16) char alternateStack[256 * 1024];

// Cuts the text to fit and always terminates it: 200 characters put into a 128-byte field keep
// their first 127. The size must be at least 1, or the subtraction wraps around.
void CopyText(char* target, std::size_t size, std::string_view text)
{
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(target, text.data(), length);
    target[length] = '\0';
}

// Builds the report in a fixed buffer with plain write calls: no heap, no locks, no stdio.
class ReportWriter
{
public:
    explicit ReportWriter(int descriptor) : descriptor(descriptor) {}
    // The last part of the text is written here, so the descriptor must stay open until the writer
    // is gone.
    ~ReportWriter() { Flush(); }

    ReportWriter& Text(const char* text)
    {
        while (*text)
            Put(*text++);
        return *this;
    }

    ReportWriter& Text(const char* text, std::size_t limit)
    {
        for (std::size_t i = 0; i < limit && text[i]; ++i)
            Put(text[i]);
        return *this;
    }

    // Digits come out lowest first, so they are collected in reverse and written backwards. The
    // minimum only pads and never cuts: 0x1F with a minimum of 4 gives 001F in upper case, and
    // zero still gives one digit.
    ReportWriter& Hex(std::uint64_t value, int minimumDigits, bool upperCase)
    {
        const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
        char reversed[16];
        int count = 0;
        do
        {
            reversed[count++] = digits[value & 0xF];
            value >>= 4;
        } while (value != 0 && count < 16);
        for (int i = count; i < minimumDigits; ++i)
            Put('0');
        while (count > 0)
            Put(reversed[--count]);
        return *this;
    }

    ReportWriter& Decimal(std::uint64_t value)
    {
        // The largest 64-bit value has 20 decimal digits.
        char reversed[20];
        int count = 0;
        do
        {
            reversed[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0)
            Put(reversed[--count]);
        return *this;
    }

    void Flush()
    {
        std::size_t done = 0;
        while (done < used)
        {
            // A short write goes on from where it stopped. An error or a zero result drops the
            // rest of the buffer, so the handler cannot spin here on a full disk.
            const ssize_t written = ::write(descriptor, buffer + done, used - done);
            if (written <= 0)
                break;
            done += static_cast<std::size_t>(written);
        }
        // Emptied after a failure too, because Put counts on having room after a flush.
        used = 0;
    }

private:
    void Put(char c)
    {
        if (used == sizeof buffer)
            Flush();
        buffer[used++] = c;
    }

    int descriptor;
    char buffer[4096];
    std::size_t used = 0;
};

// Writes the last two decimal digits of a value that is not negative: 7 becomes 07. No terminator
// is added.
void PutTwoDigits(char* out, int value)
{
    out[0] = static_cast<char>('0' + value / 10 % 10);
    out[1] = static_cast<char>('0' + value % 10);
}

// "%Y%m%d_%H%M%S" from the clock and the offset taken at installation: localtime is not safe in
// a signal handler. Days to a civil date as in Howard Hinnant's "chrono-compatible algorithms".
void FormatTimestampSafely(char (&out)[16])
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t local = static_cast<std::int64_t>(now.tv_sec) + crashState.utcOffsetSeconds;
    std::int64_t days = local / 86400;
    std::int64_t seconds = local % 86400;
    // Division rounds toward zero, so a moment before 1970 leaves a negative remainder. A local
    // time of -1 becomes day -1 with 86399 seconds.
    if (seconds < 0)
    {
        seconds += 86400;
        --days;
    }
    // Moves day zero to 1 March of year 0. With years that begin in March the leap day comes last,
    // so it does not shift the months before it. Day 0 of the Unix clock becomes 719468, which is
    // day 135080 of era 4, then year 369 of that era and day 306 of that year, and ends as
    // 1970-01-01.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // Months count from March here: 0 to 9 are March to December, while 10 and 11 are January and
    // February, which belong to the next calendar year.
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));

    PutTwoDigits(out, year / 100);
    PutTwoDigits(out + 2, year % 100);
    PutTwoDigits(out + 4, month);
    PutTwoDigits(out + 6, day);
    out[8] = '_';
    PutTwoDigits(out + 9, static_cast<int>(seconds / 3600));
    PutTwoDigits(out + 11, static_cast<int>(seconds / 60 % 60));
    PutTwoDigits(out + 13, static_cast<int>(seconds % 60));
    out[15] = '\0';
}

// Joins folder, product name, "_crash_", timestamp, the suffix (when not empty) and ".txt"; false
// when it does not fit.
bool BuildReportPath(char (&path)[PathLimit], const char* folder, const char* timestamp, const char* suffix)
{
    const char* parts[] = {folder, "/", crashState.productName, "_crash_", timestamp, suffix, ".txt"};
    std::size_t length = 0;
    for (const char* part : parts)
    {
        const std::size_t partLength = std::strlen(part);
        // Refusing equality as well keeps one byte for the terminator.
        if (length + partLength >= sizeof path)
            return false;
        std::memcpy(path + length, part, partLength);
        length += partLength;
    }
    path[length] = '\0';
    return true;
}

// A second crash within the same second gets a numbered name beside the first.
int OpenReport(char (&path)[PathLimit], const char* timestamp)
{
    static const char* const Suffixes[] = {"", "_1", "_2", "_3", "_4", "_5", "_6", "_7", "_8", "_9"};
    // The fallback folder is tried when the report folder is unset, cannot take a new file or has
    // all ten names in use.
    for (const char* folder : {crashState.reportFolder, crashState.fallbackFolder})
    {
        if (folder[0] == '\0')
            continue;
        for (const char* suffix : Suffixes)
        {
            // The first suffix is the empty one and the others are longer, so a path that does not
            // fit ends the search in this folder.
            if (!BuildReportPath(path, folder, timestamp, suffix))
                break;
            // O_EXCL makes the open fail when the name exists, so an earlier report is not
            // overwritten and a link is not followed. Only the owner may read the file.
            const int descriptor = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (descriptor >= 0)
                return descriptor;
            // Another suffix helps only against a name that is taken. A missing folder or missing
            // rights would fail the same way each time.
            if (errno != EEXIST)
                break;
        }
    }
    return -1;
}

// Gives 0 on other processors. WriteCallStack then has no fault address to look for and lists the
// frames as the unwinder found them.
std::uintptr_t InstructionAddress(const void* context)
{
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#else
    (void)context;
    return 0;
#endif
}

std::uintptr_t StackAddress(const void* context)
{
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RSP]);
#else
    (void)context;
    return 0;
#endif
}

bool FaultWasWrite(const void* context)
{
#if defined(__x86_64__)
    // Bit 1 of the page-fault error code is set for a write.
    return (static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_ERR] & 2) != 0;
#else
    (void)context;
    return false;
#endif
}

// The signal told in the report's exception terms.
void WriteException(ReportWriter& report, int signal, const siginfo_t* info, const void* context)
{
    // A positive code comes from the kernel. A signal sent with kill or raise has none, and its
    // address field does not hold a fault address.
    const bool fromKernel = info->si_code > 0;
    const auto faultAddress = reinterpret_cast<std::uintptr_t>(info->si_addr);
    const std::uintptr_t stack = StackAddress(context);
    const bool accessFault = (signal == SIGSEGV || signal == SIGBUS) && fromKernel;
    // Subtracts the smaller address from the larger, since unsigned values would wrap around. With
    // the stack pointer at 0x7ffd1000, a fault at 0x7ffd0ff8 is 8 bytes away and counts as an
    // overflow, while one at address 0 does not.
    const bool stackOverflow =
        accessFault && signal == SIGSEGV &&
        (faultAddress > stack ? faultAddress - stack : stack - faultAddress) <= StackOverflowReach;

    std::uint64_t code = 0;
    // The overflow is tested first because it is also a SIGSEGV, which the next case would take.
    if (stackOverflow)
        code = 0xC00000FD;
    else if (signal == SIGSEGV || signal == SIGBUS)
        code = 0xC0000005;
    else if (signal == SIGFPE && info->si_code == FPE_INTDIV)
        code = 0xC0000094;
    else if (signal == SIGFPE)
        code = 0xC0000090; // a floating-point fault
    else if (signal == SIGILL)
        code = 0xC000001D;
    else if (signal == SIGABRT)
        code = 0x40000015; // what an aborting program reports on Windows

    report.Text("Exception Code: 0x").Hex(code, 1, false).Text("\n");
    report.Text("Exception Address: 0x").Hex(InstructionAddress(context), 16, true).Text("\n\n");
    if (code == 0xC0000005)
    {
        report.Text("Exception Type: Access Violation (0xC0000005)\n");
        // A signal sent by a process gets the type line alone, without an operation or address.
        if (accessFault)
        {
            report.Text("  Operation: ")
                .Text(signal == SIGSEGV && FaultWasWrite(context) ? "Write" : "Read")
                .Text("\n");
            report.Text("  Address: 0x").Hex(faultAddress, 1, false).Text("\n");
        }
    }
    else if (code == 0xC0000094)
        report.Text("Exception Type: Integer Divide by Zero (0xC0000094)\n");
    else if (code == 0xC00000FD)
        report.Text("Exception Type: Stack Overflow (0xC00000FD)\n");
    else
        report.Text("Exception Type: Unknown\n");
}

void WriteFrame(ReportWriter& report, int number, const void* address, bool isReturnAddress)
{
    report.Text("#").Decimal(static_cast<std::uint64_t>(number)).Text("  0x");
    report.Hex(reinterpret_cast<std::uintptr_t>(address), 1, false).Text(" ");
    // A return address may already lie past the end of its caller (after a call that never
    // returns), so the byte before it names the caller.
    const auto* lookup = static_cast<const char*>(address) - (isReturnAddress ? 1 : 0);
    Dl_info symbol{};
    // The lookup can find the module and still have no symbol name, so both are checked.
    if (::dladdr(lookup, &symbol) != 0 && symbol.dli_sname)
        report.Text(symbol.dli_sname, SymbolLimit);
    else
        report.Text("???");
    report.Text("\n");
}

// Frame #0 is where the fault happened; the handler's own frames and the signal trampoline above
// it are left out. Names are written as the loader has them; the next start makes them readable.
void WriteCallStack(ReportWriter& report, const void* context)
{
    void* frames[MaximumFrames];
    const int count = ::backtrace(frames, MaximumFrames);
    const auto faultAddress = reinterpret_cast<void*>(InstructionAddress(context));
    int first = 0;
    // With frames handler, trampoline, fault, caller this stops at 2, so the fault is written as
    // #0 and its caller as #1.
    while (first < count && frames[first] != faultAddress)
        ++first;
    int number = 0;
    if (first == count)
    {
        // The unwinder did not pass through the fault: it still comes first.
        if (faultAddress)
            WriteFrame(report, number++, faultAddress, false);
        first = 0;
    }
    // The fault address is the exact instruction, while the other entries are return addresses,
    // which WriteFrame looks up one byte earlier.
    for (int i = first; i < count; ++i, ++number)
        WriteFrame(report, number, frames[i], frames[i] != faultAddress);
}

void WriteCrashReport(int descriptor, int signal, const siginfo_t* info, const void* context)
{
    char timestamp[16];
    // Read afresh, so this time can be slightly later than the one in the file name.
    FormatTimestampSafely(timestamp);
    // Destroyed on return, which writes the remaining text before the caller closes the
    // descriptor.
    ReportWriter report(descriptor);
    report.Text("=== ").Text(crashState.productName).Text(" Crash Report ===\n");
    report.Text("Version: ").Text(crashState.version).Text("\n");
    report.Text("Time: ").Text(timestamp).Text("\n\n");
    WriteException(report, signal, info, context);
    report.Text("\n=== Call Stack ===\n");
    WriteCallStack(report, context);
    report.Text("\n=== Instructions ===\n");
    if (crashState.supportAddress[0] != '\0')
        report.Text("Please send this file to: ").Text(crashState.supportAddress).Text("\n\n");
    report.Text("To help fix this bug faster, also describe:\n");
    report.Text("1. The exact steps you took before the crash\n");
    report.Text("2. Whether this crash happens every time or is intermittent\n");
    report.Text("3. Any genome files you were working with (if possible to share)\n");
}

void TellUser(const char* path)
{
    ReportWriter message(STDERR_FILENO);
    message.Text("The application has crashed. A crash report has been saved to:\n\n").Text(path).Text("\n");
}

void HandleFatalSignal(int signal, siginfo_t* info, void* context)
{
    // The exchange returns the old value, so exactly one thread sees false and goes on, even when
    // several crash at once.
    if (handlingCrash.exchange(true))
    {
        // Another thread is writing the report and will end the process.
        while (true)
            ::pause();
    }
    char timestamp[16];
    FormatTimestampSafely(timestamp);
    char path[PathLimit];
    const int descriptor = OpenReport(path, timestamp);
    // Without a file the user is told nothing, but the signal still ends the process.
    if (descriptor >= 0)
    {
        WriteCrashReport(descriptor, signal, info, context);
        ::close(descriptor);
        TellUser(path);
    }
    // The handler was reset on entry; the raised signal arrives once this returns.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// The user's runtime folder, when it is the private folder it ought to be.
std::string PrivateRuntimeFolder()
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    struct stat info
    {
    };
    // Accepts an absolute path to a real folder, not a link, owned by the user and closed to
    // everyone else. Mode 0700 passes; 0750 leaves 050 after the mask and is refused. An empty
    // result switches the fallback off.
    if (!folder || folder[0] != '/' || ::lstat(folder, &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return {};
    return folder;
}

} // namespace

void InstallCrashHandler(const std::string& productName, const std::string& version,
                         std::string_view supportAddress)
{
    CopyText(crashState.productName, sizeof crashState.productName, productName);
    CopyText(crashState.version, sizeof crashState.version, version);
    CopyText(crashState.supportAddress, sizeof crashState.supportAddress, supportAddress);
    CopyText(crashState.fallbackFolder, sizeof crashState.fallbackFolder, PrivateRuntimeFolder());
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fixed from here on: a change to or from summer time during the run does not reach the
    // report's times. If the local time is unavailable, they are in UTC.
    crashState.utcOffsetSeconds = ::localtime_r(&now, &local) ? local.tm_gmtoff : 0;
    // A repeated call refreshes the texts and the offset above, but sets up the stack and the
    // signals only once.
    if (crashState.installed)
        return;
    crashState.installed = true;

    // The first backtrace loads the unwinder, which must not happen inside the handler.
    void* warmUp[2];
    ::backtrace(warmUp, 2);

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action
    {
    };
    action.sa_sigaction = HandleFatalSignal;
    // No SA_RESETHAND: a second thread crashing meanwhile must wait in the handler for the
    // report, not die at once. The handler restores the default action itself before it re-raises.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // Blocking the handled signals holds back the one raised at the handler's end until the
    // handler has returned.
    for (const int signal : HandledSignals)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : HandledSignals)
        ::sigaction(signal, &action, nullptr);
}

void SetCrashReportFolder(const std::string& folder)
{
    // The folder is created now because the handler only opens files and makes no folders.
    CreatePrivateFolders(folder);
    CopyText(crashState.reportFolder, sizeof crashState.reportFolder, folder);
}

std::string FindNewestCrashReport()
{
    if (crashState.reportFolder[0] == '\0')
        return {};
    const std::string prefix = std::string(crashState.productName) + "_crash_";
    std::filesystem::path newest;
    std::error_code error;
    for (std::filesystem::directory_iterator it(crashState.reportFolder, error), end; !error && it != end;
         it.increment(error))
    {
        const std::filesystem::path& path = it->path();
        const std::string name = path.filename().string();
        // The timestamp has a fixed width with the largest unit first, so comparing names compares
        // times. Within one second a numbered name wins over the plain one, because an underscore
        // sorts after a dot.
        if (it->is_regular_file(error) && name.starts_with(prefix) && path.extension() == ".txt" &&
            (newest.empty() || name > newest.filename().string()))
            newest = path;
    }
    // Empty when no report matches or the folder cannot be opened.
    return newest.string();
}

std::string MakeCrashReportTextReadable(const std::string& text)
{
    std::string readable;
    readable.reserve(text.size());
    std::size_t start = 0;
    while (start < text.size())
    {
        // A last line without a line break ends at the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        // "#<n>  0x<address> <symbol>": only the symbol changes.
        const std::size_t address = line.find("  0x");
        // Skips the two spaces and the 0x, so the next space found is the one after the address.
        // In "#0  0x4011d6 _Z3foov" the address is found at 2 and the symbol's space at 12, and
        // the line ends as "#0  0x4011d6 foo()".
        const std::size_t symbolStart = address == std::string::npos ? address : line.find(' ', address + 4);
        if (line.starts_with("#") && symbolStart != std::string::npos &&
            line.compare(symbolStart + 1, 2, "_Z") == 0)
        {
            int status = -1;
            char* demangled = abi::__cxa_demangle(line.c_str() + symbolStart + 1, nullptr, nullptr, &status);
            // A name that cannot be demangled, perhaps because it was cut at SymbolLimit, stays as
            // it was.
            if (status == 0 && demangled)
                line = line.substr(0, symbolStart + 1) + demangled;
            // The demangler allocates with malloc; freeing null does nothing.
            std::free(demangled);
        }
        readable += line;
        // Adds a line break only where there was one, so a text without mangled names comes back
        // identical, which MakeCrashReportReadable relies on.
        if (end < text.size())
            readable += '\n';
        start = end + 1;
    }
    return readable;
}

// Can be repeated: once the names are readable the text no longer changes, and the file is left
// alone with true as the result. False means that it could not be read within 1 MiB or not be
// written.
bool MakeCrashReportReadable(const std::string& path)
{
    const FileReadResult file = ReadRegularFile(path, 1u << 20);
    if (!file.IsRead())
        return false;
    const std::string text(file.bytes.begin(), file.bytes.end());
    const std::string readable = MakeCrashReportTextReadable(text);
    if (readable == text)
        return true;
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(readable.data()), readable.size()));
}

std::string FormatCrashReportNotice(const std::string& reportPath, std::string_view supportAddress)
{
    std::string notice = std::string(ProductName) +
                         " quit unexpectedly the last time it ran. It saved a crash report to:\n\n" +
                         reportPath;
    if (!supportAddress.empty())
        notice.append("\n\nPlease send the report to ")
            .append(supportAddress)
            .append(" and describe what you were doing when it crashed.");
    return notice;
}

// The counterpart of FormatTimestampSafely for ordinary code, in the same format. It asks for the
// local time at each call, so it must not be used in the handler.
std::string FormatCrashTimestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Zeroed, so the result is empty when the local time is unavailable.
    char text[32] = {};
    if (::localtime_r(&now, &local))
        std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
    return text;
}
