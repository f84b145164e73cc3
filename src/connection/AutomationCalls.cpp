/*
 * Attaches a session to a running Creatures 1 or 2 and runs scripts in it through automation
 * calls. AttachToGame finds the object, fetches its dispatch interface and, for Creatures 1,
 * settles which methods the game offers; the outcome is kept in the session's member ids.
 * InvokeScript reads those ids to choose between one FireCommand call and a sequence of four macro
 * calls. Failures are written to the result records, and DetachFromGame releases the interface.
 * The ids found for Creatures 1 are cached per process, so a later attach to the same process can
 * skip the lookup.
 */
#include "connection/AutomationCalls.h"

#include <array>

#include "connection/CaosText.h"
#include "utils/AsciiText.h"
#include "utils/TextEncoding.h"

namespace CreatureConnection
{

namespace
{

struct GameServer
{
    int game;
    const char* programId;
    const char* executable;
    const char* name;
};

// ServerOf picks by position, so Creatures 1 has to stay first and Creatures 2 second.
constexpr std::array<GameServer, 2> GameServers{{
    {1, "SFC.OLE", "Creatures.exe", "Creatures 1"},
    {2, "SFC2.OLE", "Creatures2.exe", "Creatures 2"},
}};

const GameServer& ServerOf(int game)
{
    return GameServers[game == 2 ? 1 : 0];
}

std::string CallFailed(const std::string& operation, const std::string& programId, HResult hr)
{
    return operation + " failed for " + programId + " (HRESULT: " + FormatHResult(hr) + ")";
}

constexpr const char* RunAsSameUser = ". Both must match. It's recommended to *not* run as administrator.";

struct MacroCall
{
    HResult hr;
    bool returnedTrue;
};

// A macro method with two arguments it may change, as the macro sequence calls them.
MacroCall CallMacroMethod(AutomationDispatch& dispatch, std::int32_t memberId, Variant& first,
                          Variant& second)
{
    // Invoke works on copies, which are written back afterwards; that is how the macro handle and
    // the reply buffer reach the caller.
    std::vector<Variant> arguments{first, second};
    Variant result;
    const HResult hr = dispatch.Invoke(memberId, arguments, result);
    first = arguments[0];
    second = arguments[1];
    // A failed call counts as not true, whatever the method left in its result.
    return {hr, !Failed(hr) && result.IsTrue()};
}

std::string UpToFirstZero(const std::string& text)
{
    // Without a zero, find gives npos and substr returns the whole text.
    return text.substr(0, text.find('\0'));
}

void RunFireCommand(ComSession& session, const std::string& script, InvokeResult& result)
{
    // The third argument starts as empty text and is where the game puts its reply.
    std::vector<Variant> arguments{Variant::I2(1), Variant::Text(UpToFirstZero(script)), Variant::Text({})};
    Variant returned;
    result.hr = session.dispatch->Invoke(session.ids.fireCommandId, arguments, returned);
    if (Failed(result.hr))
        return;
    result.succeeded = returned.IsTrue();
    if (arguments[2].type == Variant::Type::Text && !arguments[2].text.empty())
        result.reply = arguments[2].text;
}

// Creates a macro, loads the script into it, requests it and destroys it, all through one handle.
// Once the handle exists, every path runs on to DestroyMacro, so a refused or failed load does not
// leave the macro behind in the game. The operation is named before each of the first three calls,
// so that a failing HRESULT can be reported with its step.
void RunMacroSequence(ComSession& session, const std::string& script, InvokeResult& result)
{
    AutomationDispatch& dispatch = *session.dispatch;
    const ComMemberIds& ids = session.ids;
    Variant handle = Variant::I4(0);

    result.operation = "CreateMacro";
    Variant one = Variant::I2(1);
    const MacroCall created = CallMacroMethod(dispatch, ids.createMacroId, one, handle);
    result.hr = created.hr;
    if (Failed(created.hr))
        return;
    // A call that succeeds can still yield no macro: the method must return true and leave a
    // nonzero I4 in the handle.
    if (!created.returnedTrue || handle.type != Variant::Type::I4 || handle.number == 0)
    {
        result.error = "Creatures 1 could not create a macro to run the script";
        return;
    }

    // The same conversion encodes the script and decodes the reply, so both use one code page.
    const EngineTextConversion macroText = CodePageToFontEncoding(GetMacroCodePage());
    std::string scriptBytes = ToCodePageString(UpToFirstZero(script), macroText);
    // Added after the cut at the first zero, so the bytes hold exactly one zero, at their end.
    scriptBytes.push_back('\0');
    Variant scriptArgument = Variant::Bytes(std::move(scriptBytes));
    result.operation = "LoadMacro";
    const MacroCall loaded = CallMacroMethod(dispatch, ids.loadMacroId, handle, scriptArgument);
    result.hr = loaded.hr;

    bool requested = false;
    if (!Failed(loaded.hr) && loaded.returnedTrue)
    {
        result.operation = "RequestMacro";
        // The game writes its reply into this zero-filled buffer; what comes before the first zero
        // is the reply.
        Variant buffer = Variant::Bytes(std::string(16384, '\0'));
        const MacroCall request = CallMacroMethod(dispatch, ids.requestMacroId, handle, buffer);
        result.hr = request.hr;
        requested = request.returnedTrue;
        if (!Failed(request.hr) && buffer.type == Variant::Type::Bytes)
            result.reply = FromCodePageString(UpToFirstZero(buffer.text), macroText);
    }
    // Only a refusal gets a text here; a failed call is already described by hr and operation.
    if (!Failed(loaded.hr) && !loaded.returnedTrue)
        result.error = "Creatures 1 did not accept the script";

    Variant nothing;
    // The result of this call is not copied to hr or operation, which keep telling of the load or
    // request. It still counts for success: a script whose macro was not destroyed is reported as
    // not succeeded.
    const MacroCall destroyed = CallMacroMethod(dispatch, ids.destroyMacroId, handle, nothing);
    result.succeeded = requested && destroyed.returnedTrue;
}

// Looks the macro methods up in order; the label of the first one missing, else empty.
std::string LookUpMacros(AutomationDispatch& dispatch, ComMemberIds& ids, HResult& hr)
{
    const std::array<std::pair<const char*, std::int32_t*>, 4> macros{{
        {"CreateMacro", &ids.createMacroId},
        {"LoadMacro", &ids.loadMacroId},
        {"RequestMacro", &ids.requestMacroId},
        {"DestroyMacro", &ids.destroyMacroId},
    }};
    for (const auto& [name, id] : macros)
    {
        hr = dispatch.GetIdOfName(name, *id);
        if (Failed(hr))
            return std::string("Looking up ") + name;
    }
    // Set only after all four names were found, so InvokeScript does not start a sequence that
    // lacks a method.
    ids.usesMacros = true;
    return {};
}

} // namespace

GameProcessScan ScanGameProcesses(const std::vector<AutomationProcess>& processes,
                                  const std::string& executable, ProcessElevation ownElevation)
{
    GameProcessScan scan;
    for (const AutomationProcess& process : processes)
    {
        // The long name is consulted only for names with a "~": "CREATU~1.EXE" with the long name
        // "C:\Games\Creatures.exe" is compared as "Creatures.exe" and matches.
        bool match = EqualsIgnoreCaseAscii(process.executableName, executable);
        if (!match && process.executableName.find('~') != std::string::npos && !process.longName.empty())
        {
            const std::size_t slash = process.longName.find_last_of('\\');
            match = EqualsIgnoreCaseAscii(slash == std::string::npos ? process.longName
                                                                     : process.longName.substr(slash + 1),
                                          executable);
        }
        if (!match)
            continue;
        // A process that could not be opened still counts as a match, but with id 0, which
        // AttachToGame takes as not known and does not cache.
        const std::uint32_t processId = process.opened ? process.processId : 0;
        const std::uint64_t creationTime = process.opened ? process.creationTime : 0;
        // Rights differ only when both sides are known; an unknown elevation is not held against
        // the process.
        if (process.opened && process.elevation != ProcessElevation::Unknown &&
            ownElevation != ProcessElevation::Unknown && process.elevation != ownElevation)
            ++scan.elevationMismatches;
        ++scan.matches;
        // A second match clears the id and time again, since it is then unclear which copy the
        // automation object belongs to.
        scan.processId = scan.matches == 1 ? processId : 0;
        scan.creationTime = scan.matches == 1 ? creationTime : 0;
    }
    return scan;
}

int GetMacroCodePage()
{
    // Worked out once, on the first call; 1252 stands in when the system reports no ANSI code
    // page.
    static const int codePage = []
    {
        const int systemPage = GetSystemAnsiCodePage();
        return systemPage != 0 ? systemPage : 1252;
    }();
    return codePage;
}

void AttachToGame(ComSession& session, int preferredGame, ConnectResult& result)
{
    if (Failed(session.initResult))
    {
        result.error = "COM initialization failed (HRESULT: " + FormatHResult(session.initResult) + ")";
        return;
    }
    // The previous game's interface and ids are dropped first, so a failed attach leaves the
    // session unattached.
    session.dispatch.reset();
    session.ResetIds();
    AutomationBackend& backend = *session.backend;

    // With no valid preference Creatures 2 is tried before Creatures 1. Each failure overwrites
    // the error, so when both fail the text is about Creatures 1. An error from the first try also
    // remains when the second one connects, so connected is the field that decides.
    const std::vector<int> games =
        preferredGame == 1 || preferredGame == 2 ? std::vector<int>{preferredGame} : std::vector<int>{2, 1};
    for (const int game : games)
    {
        const GameServer& server = ServerOf(game);
        const std::string programId = server.programId;
        if (!backend.IsAvailable())
        {
            result.error = programId + " is not available on this platform";
            continue;
        }
        std::string classId;
        if (const HResult hr = backend.ClassFromProgramId(programId, classId); Failed(hr))
        {
            result.error = CallFailed("CLSIDFromProgID", programId, hr);
            continue;
        }

        std::shared_ptr<AutomationObject> object;
        std::uint32_t knownProcess = 0;
        std::uint64_t knownCreationTime = 0;
        // Processes are searched only when no running object is registered. If one is found,
        // knownProcess stays 0 and the id cache is neither used nor filled.
        if (Failed(backend.GetActiveObject(classId, object)))
        {
            const ProcessElevation own = backend.OwnElevation();
            const GameProcessScan scan = ScanGameProcesses(backend.ListProcesses(), server.executable, own);
            if (scan.matches == 0)
            {
                result.error = programId + " is not running";
                continue;
            }
            // Gives up only if every copy runs with other rights; one copy with equal or unknown
            // rights is enough to go on.
            if (scan.matches == scan.elevationMismatches)
            {
                result.error = own == ProcessElevation::Elevated
                                   ? "This program is running as administrator and " +
                                         std::string(server.name) + " isn't" + RunAsSameUser
                                   : std::string(server.name) +
                                         " is running as administrator and this program isn't" +
                                         RunAsSameUser;
                continue;
            }
            if (const HResult hr = backend.CreateLocalServer(classId, object); Failed(hr))
            {
                result.error = CallFailed("CoCreateInstance", programId, hr);
                if (hr == HResults::ElevationRequired)
                    result.error +=
                        ". " + std::string(server.name) +
                        " is set to run as administrator. Either run it as a normal user (recommended) "
                        "or run Brannock as administrator.";
                continue;
            }
            knownProcess = scan.processId;
            knownCreationTime = scan.creationTime;
        }

        if (const HResult hr = object->Run(); Failed(hr))
        {
            result.error = CallFailed("OleRun", programId, hr);
            continue;
        }
        const HResult queried = object->QueryDispatch(session.dispatch);
        // From here on the session holds only the dispatch interface.
        object.reset();
        if (Failed(queried) || !session.dispatch)
        {
            session.dispatch.reset();
            result.error = CallFailed("QueryInterface(IDispatch)", programId, queried);
            continue;
        }

        result.connected = true;
        result.game = game;
        // Creatures 2 needs no lookup: its scripts go through FireCommand with the id that
        // ResetIds left.
        if (game == 2)
            return;
        // The creation time is compared too, because the system can give the id of an ended
        // process to a new one.
        if (knownProcess != 0 && knownProcess == session.cachedProcessId &&
            knownCreationTime == session.cachedCreationTime)
        {
            session.ids = session.cachedIds;
            return;
        }

        session.ResetIds();
        std::int32_t fireCommandId = 0;
        // The answer tells the kinds of Creatures 1 apart: a found name means FireCommand is used,
        // UnknownName means the macro methods are tried, and other failures leave the default ids
        // in place.
        const HResult lookedUp = session.dispatch->GetIdOfName("FireCommand", fireCommandId);
        if (!Failed(lookedUp))
        {
            session.ids.fireCommandId = fireCommandId;
        }
        else if (lookedUp == HResults::UnknownName)
        {
            HResult hr = HResults::Ok;
            const std::string missing = LookUpMacros(*session.dispatch, session.ids, hr);
            if (!missing.empty())
            {
                // Takes back the success noted above, since without all four methods no script
                // could be run.
                result.connected = false;
                result.game = 0;
                result.error = CallFailed(missing, programId, hr);
                session.dispatch.reset();
                session.ResetIds();
                continue;
            }
        }
        else
        {
            // The object cannot say; FireCommand is called by its usual identifier.
            session.cachedProcessId = 0;
            session.cachedCreationTime = 0;
            return;
        }

        // The old cache entry is void once a lookup was made, even if no new one can be stored.
        session.cachedProcessId = 0;
        session.cachedCreationTime = 0;
        if (knownProcess != 0)
        {
            // The game may have been closed or restarted during the lookup. The ids are stored
            // only if the same process, by id and creation time, is still the sole match.
            const GameProcessScan again =
                ScanGameProcesses(backend.ListProcesses(), server.executable, backend.OwnElevation());
            if (again.matches == 1 && again.processId == knownProcess &&
                again.creationTime == knownCreationTime)
            {
                session.cachedProcessId = knownProcess;
                session.cachedCreationTime = knownCreationTime;
                session.cachedIds = session.ids;
            }
        }
        return;
    }
}

void InvokeScript(ComSession& session, const std::string& script, InvokeResult& result)
{
    // With no game attached, ran stays false and the other fields keep their initial values.
    if (!session.dispatch)
        return;
    result.ran = true;
    if (session.ids.usesMacros)
        RunMacroSequence(session, script, result);
    else
        RunFireCommand(session, script, result);
}

void DetachFromGame(ComSession& session)
{
    // The cached ids are left alone, so attaching again to the same Creatures 1 process can reuse
    // them.
    session.dispatch.reset();
    session.ResetIds();
}

} // namespace CreatureConnection
