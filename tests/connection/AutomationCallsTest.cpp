/*
 * Exercises attaching to a game, running scripts and detaching, against a fake automation backend.
 * A ComSession carries the state from call to call: the backend, the attached dispatch object, the
 * member identifiers and the cache of them. Tests steer the outcome by changing the shared fakes
 * between calls, so the order of statements within a test matters: a setting stays in force until
 * it is overwritten. Scripts can run only after a successful attach, either through FireCommand or
 * through a sequence of four macro methods.
 */
#include <gtest/gtest.h>

#include "connection/AutomationCalls.h"
#include "connection/FakeAutomation.h"

using namespace CreatureConnection;

namespace
{

constexpr HResult DispException = static_cast<HResult>(0x80020009u);

AutomationProcess Process(std::uint32_t id, const std::string& name, std::uint64_t created = 1000,
                          ProcessElevation elevation = ProcessElevation::NotElevated)
{
    AutomationProcess process;
    process.processId = id;
    process.executableName = name;
    process.creationTime = created;
    process.elevation = elevation;
    return process;
}

// A machine with both games registered and neither running, unless a test says otherwise.
struct AutomationCallsTest : testing::Test
{
    // FireCommand gets 7 here while the attach code falls back on 10, so a test can tell an
    // identifier that was looked up from one that was assumed.
    AutomationCallsTest()
    {
        session.backend = backend;
        dispatch->names = {{"FireCommand", 7}};
    }

    // Each call starts with a fresh result but reuses the session, so cached identifiers and
    // leftovers of an earlier attach take part in the next one.
    ConnectResult Attach(int preferredGame)
    {
        ConnectResult result;
        AttachToGame(session, preferredGame, result);
        return result;
    }

    // The game's object, served to CoCreateInstance for a running process of its executable.
    void RunAsServer(const std::string& programId, const std::string& executable,
                     std::uint64_t created = 1000)
    {
        // The fake's class identifier is the program name in braces, so "SFC.OLE" is served under
        // "{SFC.OLE}". The other tests fill the active map instead, which needs no process in the
        // list.
        backend->servers["{" + programId + "}"] = object;
        // Replaces the whole process list, leaving one match. The fixed ID 77 is what the caching
        // test expects to find in the session.
        backend->processes = {Process(77, executable, created)};
    }

    // Declaration order matters: the object is built from the dispatch, so the dispatch has to be
    // initialised first.
    std::shared_ptr<FakeAutomationBackend> backend = std::make_shared<FakeAutomationBackend>();
    std::shared_ptr<FakeDispatch> dispatch = std::make_shared<FakeDispatch>();
    std::shared_ptr<FakeObject> object = std::make_shared<FakeObject>(dispatch);
    ComSession session;
};

} // namespace

TEST(AutomationCalls, game_processes_are_matched_by_name)
{
    // The short executable name alone does not equal "Creatures.exe"; the row with this process
    // matches through the last part of its long name.
    AutomationProcess shortName = Process(5, "CREATU~1.EXE", 50);
    shortName.longName = "C:\\Games\\Creatures\\Creatures.exe";
    // A process that could not be opened still counts as a match, but its ID and creation time are
    // reported as 0 despite the 6 and 60 given here.
    AutomationProcess unopened = Process(6, "creatures.exe", 60);
    unopened.opened = false;
    // The expected scan lists matches, process ID, creation time and elevation mismatches. ID and
    // time are given for a single match only: processes 3 and 4 together yield {2, 0, 0, 0}. A
    // mismatch is counted when both elevations are known and differ, so Elevated against
    // NotElevated gives 1 while Unknown on either side gives 0.
    const struct
    {
        std::vector<AutomationProcess> processes;
        ProcessElevation own;
        GameProcessScan scan;
    } rows[] = {
        {{}, ProcessElevation::NotElevated, {0, 0, 0, 0}},
        {{Process(3, "Creatures.exe", 30)}, ProcessElevation::NotElevated, {1, 3, 30, 0}},
        {{Process(3, "CREATURES.EXE", 30), Process(4, "Creatures2.exe")},
         ProcessElevation::NotElevated,
         {1, 3, 30, 0}},
        {{shortName}, ProcessElevation::NotElevated, {1, 5, 50, 0}},
        {{Process(3, "Creatures.exe", 30), Process(4, "creatures.exe", 40)},
         ProcessElevation::NotElevated,
         {2, 0, 0, 0}},
        {{unopened}, ProcessElevation::NotElevated, {1, 0, 0, 0}},
        {{Process(3, "Creatures.exe", 30, ProcessElevation::Elevated)},
         ProcessElevation::NotElevated,
         {1, 3, 30, 1}},
        {{Process(3, "Creatures.exe", 30, ProcessElevation::Elevated)},
         ProcessElevation::Unknown,
         {1, 3, 30, 0}},
        {{Process(3, "Creatures.exe", 30, ProcessElevation::Unknown)},
         ProcessElevation::Elevated,
         {1, 3, 30, 0}},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i)
    {
        const GameProcessScan scan = ScanGameProcesses(rows[i].processes, "Creatures.exe", rows[i].own);
        EXPECT_EQ(scan.matches, rows[i].scan.matches) << "row " << i;
        EXPECT_EQ(scan.processId, rows[i].scan.processId) << "row " << i;
        EXPECT_EQ(scan.creationTime, rows[i].scan.creationTime) << "row " << i;
        EXPECT_EQ(scan.elevationMismatches, rows[i].scan.elevationMismatches) << "row " << i;
    }
}

// Uses the backend of the platform the tests run on, not the fake. With no preference the error
// names SFC.OLE, the last program tried; preferring game 2 names SFC2.OLE.
TEST(AutomationCalls, this_platform_has_no_automation)
{
    ComSession session;
    session.backend = GetPlatformAutomationBackend();
    ConnectResult either;
    AttachToGame(session, 0, either);
    EXPECT_FALSE(either.connected);
    EXPECT_EQ(either.error, "SFC.OLE is not available on this platform");
    ConnectResult second;
    AttachToGame(session, 2, second);
    EXPECT_EQ(second.error, "SFC2.OLE is not available on this platform");
}

// Walks through the attach steps by making one after another fail. An early failure hides the
// later ones, so each setting is put right before the next step is tested.
TEST_F(AutomationCallsTest, attach_failures_say_why)
{
    EXPECT_EQ(Attach(0).error, "SFC.OLE is not running") << "Creatures 1 is tried last";
    EXPECT_EQ(Attach(2).error, "SFC2.OLE is not running");

    // Affects the lookup of SFC2.OLE alone, so it can stay set while the rest of the test attaches
    // to game 1.
    backend->classFailures["SFC2.OLE"] = static_cast<HResult>(0x800401F3u);
    EXPECT_EQ(Attach(2).error, "CLSIDFromProgID failed for SFC2.OLE (HRESULT: 0x800401F3)");

    backend->processes = {Process(9, "Creatures.exe", 1, ProcessElevation::Elevated)};
    EXPECT_EQ(Attach(1).error,
              "Creatures 1 is running as administrator and this program isn't. Both must match. "
              "It's recommended to *not* run as administrator.");
    // Both sides are swapped, so the elevations still differ and only the direction named in the
    // message changes.
    backend->ownElevation = ProcessElevation::Elevated;
    backend->processes = {Process(9, "Creatures.exe", 1, ProcessElevation::NotElevated)};
    EXPECT_EQ(Attach(1).error,
              "This program is running as administrator and Creatures 1 isn't. Both must match. "
              "It's recommended to *not* run as administrator.");

    // Now both sides are not elevated, which lets the attach get past the comparison and reach
    // object creation.
    backend->ownElevation = ProcessElevation::NotElevated;
    backend->createResult = HResults::ElevationRequired;
    EXPECT_EQ(Attach(1).error,
              "CoCreateInstance failed for SFC.OLE (HRESULT: 0x800702E4). Creatures 1 is set to run "
              "as administrator. Either run it as a normal user (recommended) or run Brannock as "
              "administrator.");
    backend->createResult = HResults::ClassNotRegistered;
    EXPECT_EQ(Attach(1).error, "CoCreateInstance failed for SFC.OLE (HRESULT: 0x80040154)");

    backend->createResult = HResults::Ok;
    // An object that is already active is used without creating one, which brings the attach to
    // OleRun and then to QueryInterface.
    backend->active["{SFC.OLE}"] = object;
    object->runResult = HResults::Fail;
    EXPECT_EQ(Attach(1).error, "OleRun failed for SFC.OLE (HRESULT: 0x80004005)");
    object->runResult = HResults::Ok;
    object->queryResult = static_cast<HResult>(0x80004002u);
    EXPECT_EQ(Attach(1).error, "QueryInterface(IDispatch) failed for SFC.OLE (HRESULT: 0x80004002)");
    // A failed attach must not leave a dispatch behind, or later scripts would go to an object
    // that was never fully attached.
    EXPECT_FALSE(session.dispatch);

    // The query result set above is still a failure, so getting this message shows that COM
    // initialisation is checked before the object is asked for anything.
    session.initResult = static_cast<HResult>(0x80010106u);
    EXPECT_EQ(Attach(1).error, "COM initialization failed (HRESULT: 0x80010106)");
}

// The fake would answer 7 for FireCommand. The identifier 10 together with zero lookups shows that
// a fixed number is used for game 2, which is also the first game tried when there is no
// preference.
TEST_F(AutomationCallsTest, creatures_2_needs_no_name_lookup)
{
    backend->active["{SFC2.OLE}"] = object;
    const ConnectResult result = Attach(0);
    EXPECT_TRUE(result.connected);
    EXPECT_EQ(result.game, 2);
    EXPECT_EQ(dispatch->nameLookups, 0);
    EXPECT_EQ(session.ids.fireCommandId, 10);
}

TEST_F(AutomationCallsTest, creatures_1_offers_fire_command_or_the_macro_methods)
{
    backend->active["{SFC.OLE}"] = object;
    ConnectResult result = Attach(0);
    EXPECT_TRUE(result.connected);
    EXPECT_EQ(result.game, 1);
    EXPECT_EQ(session.ids.fireCommandId, 7);
    EXPECT_FALSE(session.ids.usesMacros);

    // The assignment replaces the whole map, so FireCommand becomes unknown and the attach turns
    // to the four macro methods.
    dispatch->names = {{"CreateMacro", 1}, {"LoadMacro", 2}, {"RequestMacro", 3}, {"DestroyMacro", 4}};
    result = Attach(1);
    EXPECT_TRUE(result.connected);
    EXPECT_TRUE(session.ids.usesMacros);
    EXPECT_EQ(session.ids.requestMacroId, 3);

    // One missing macro method makes the attach fail, since the sequence needs all four. The
    // dispatch and the macro flag of the previous successful attach have to be gone afterwards.
    dispatch->names.erase("RequestMacro");
    result = Attach(1);
    EXPECT_FALSE(result.connected);
    EXPECT_EQ(result.error, "Looking up RequestMacro failed for SFC.OLE (HRESULT: 0x80020006)");
    EXPECT_FALSE(session.dispatch);
    EXPECT_FALSE(session.ids.usesMacros);

    // An object that cannot answer the lookup at all still gets FireCommand by its usual number.
    dispatch->lookupFailure = HResults::Fail;
    // RequestMacro is still missing here, yet the attach succeeds: a lookup that fails as a whole
    // is treated differently from the answer that a name is unknown.
    result = Attach(1);
    EXPECT_TRUE(result.connected);
    EXPECT_EQ(session.ids.fireCommandId, 10);
}

TEST_F(AutomationCallsTest, identifiers_are_cached_for_one_game_process)
{
    dispatch->names = {{"CreateMacro", 1}, {"LoadMacro", 2}, {"RequestMacro", 3}, {"DestroyMacro", 4}};
    RunAsServer("SFC.OLE", "Creatures.exe", 500);
    ASSERT_TRUE(Attach(1).connected);
    // One lookup of FireCommand, which is unknown, and four for the macro methods make 5.
    EXPECT_EQ(dispatch->nameLookups, 5);
    EXPECT_EQ(session.cachedProcessId, 77u);

    // Detaching clears the identifiers in use but keeps the cached copy. The next attach restores
    // them from it because process ID 77 and creation time 500 still match, so the lookup count
    // stays at 5.
    DetachFromGame(session);
    EXPECT_FALSE(session.dispatch);
    EXPECT_FALSE(session.ids.usesMacros);
    ASSERT_TRUE(Attach(1).connected);
    EXPECT_EQ(dispatch->nameLookups, 5) << "the second attach looked names up";
    EXPECT_TRUE(session.ids.usesMacros);
    EXPECT_EQ(session.ids.destroyMacroId, 4);

    // The game restarted: the same process ID, another creation time.
    backend->processes = {Process(77, "Creatures.exe", 900)};
    ASSERT_TRUE(Attach(1).connected);
    // The creation time went from 500 to 900, so the cache no longer applies and another five
    // lookups bring the total to 10.
    EXPECT_EQ(dispatch->nameLookups, 10);
    EXPECT_EQ(session.cachedCreationTime, 900u);
}

TEST_F(AutomationCallsTest, fire_command_runs_the_script)
{
    backend->active["{SFC.OLE}"] = object;
    std::string answer = "1";
    HResult outcome = HResults::Ok;
    bool success = true;
    // Registered under 7, the identifier the fixture gives FireCommand. The lambda captures by
    // reference, so changing answer, success or outcome below alters what the next script gets
    // back; the reply travels in the third argument.
    dispatch->methods[7] = [&](std::vector<Variant>& arguments, Variant& result)
    {
        arguments[2] = Variant::Text(answer);
        result = Variant::Bool(success);
        return outcome;
    };
    ASSERT_TRUE(Attach(1).connected);

    InvokeResult ran;
    // The explicit length keeps the zero byte in the string: 11 characters of script, the zero and
    // 4 of junk make 16. Without it the literal would end at the zero and the cut would go
    // untested.
    InvokeScript(session, std::string("dde: putv 1\0junk", 16), ran);
    EXPECT_TRUE(ran.ran);
    EXPECT_TRUE(ran.succeeded);
    EXPECT_EQ(ran.reply, "1");
    EXPECT_EQ(ran.operation, "Invoke");
    // The reference is used up before the next InvokeScript, which adds to the list of calls and
    // may move its elements.
    const FakeDispatch::Call& call = dispatch->calls.back();
    ASSERT_EQ(call.arguments.size(), 3u);
    EXPECT_EQ(call.arguments[0].type, Variant::Type::I2);
    EXPECT_EQ(call.arguments[0].number, 1);
    EXPECT_EQ(call.arguments[1].text, "dde: putv 1") << "the script ends at its first zero byte";

    // A script that ran without success is not an error of the call: the reply is empty and
    // succeeded is false, while the HRESULT is still Ok.
    answer.clear();
    success = false;
    InvokeResult empty;
    InvokeScript(session, "x", empty);
    EXPECT_EQ(empty.reply, "");
    EXPECT_FALSE(empty.succeeded);

    outcome = DispException;
    InvokeResult failed;
    InvokeScript(session, "x", failed);
    EXPECT_EQ(failed.hr, DispException);

    DetachFromGame(session);
    InvokeResult detached;
    InvokeScript(session, "x", detached);
    EXPECT_FALSE(detached.ran);
}

TEST_F(AutomationCallsTest, the_macro_sequence_runs_the_script)
{
    dispatch->names = {{"CreateMacro", 1}, {"LoadMacro", 2}, {"RequestMacro", 3}, {"DestroyMacro", 4}};
    backend->active["{SFC.OLE}"] = object;
    bool created = true;
    bool loaded = true;
    std::string buffer = std::string("reply\0junk", 10);
    dispatch->methods[1] = [&](std::vector<Variant>& arguments, Variant& result)
    {
        // The macro's handle comes back in the second argument. The sequence must pass this 5 on
        // to LoadMacro, and 0 goes with a refusal.
        arguments[1] = Variant::I4(created ? 5 : 0);
        result = Variant::Bool(created);
        return HResults::Ok;
    };
    dispatch->methods[2] = [&](std::vector<Variant>&, Variant& result)
    {
        result = Variant::Bool(loaded);
        return HResults::Ok;
    };
    dispatch->methods[3] = [&](std::vector<Variant>& arguments, Variant& result)
    {
        // Overwrites the buffer the caller passed in. The reply is cut at the first zero byte, so
        // "reply\0junk" is read as "reply".
        arguments[1] = Variant::Bytes(buffer);
        result = Variant::Bool(true);
        return HResults::Ok;
    };
    dispatch->methods[4] = [](std::vector<Variant>&, Variant& result)
    {
        result = Variant::Bool(true);
        return HResults::Ok;
    };
    ASSERT_TRUE(Attach(1).connected);

    InvokeResult ran;
    InvokeScript(session, "outs \"caf\xC3\xA9\"", ran);
    EXPECT_TRUE(ran.succeeded);
    EXPECT_EQ(ran.reply, "reply");
    EXPECT_EQ(ran.operation, "RequestMacro");
    ASSERT_EQ(dispatch->calls.size(), 4u);
    EXPECT_EQ(dispatch->calls[0].arguments[0].number, 1);
    EXPECT_EQ(dispatch->calls[0].arguments[1].type, Variant::Type::I4);
    EXPECT_EQ(dispatch->calls[1].arguments[0].number, 5);
    EXPECT_EQ(dispatch->calls[1].arguments[1].type, Variant::Type::Bytes);
    // The two UTF-8 bytes C3 A9 are sent as the single byte E9, and a closing zero byte is added:
    // 11 bytes of script plus the zero make 12.
    EXPECT_EQ(dispatch->calls[1].arguments[1].text, std::string("outs \"caf\xE9\"\0", 12));
    // The recorded arguments are those that were sent, before the method wrote its answer: a
    // buffer of 16384 zero bytes for the reply.
    EXPECT_EQ(dispatch->calls[2].arguments[1].text, std::string(16384, '\0'));
    EXPECT_EQ(dispatch->calls[3].memberId, 4);
    EXPECT_EQ(dispatch->calls[3].arguments[1].type, Variant::Type::Empty);

    // Clearing the record makes the indexes below count from CreateMacro again.
    dispatch->calls.clear();
    buffer = "\xE9t\xE9";
    InvokeResult whole;
    InvokeScript(session, "", whole);
    // An empty script still sends its closing zero byte, so the argument is one byte long rather
    // than empty.
    EXPECT_EQ(dispatch->calls[1].arguments[1].text, std::string("\0", 1));
    EXPECT_EQ(whole.reply, "\xC3\xA9t\xC3\xA9") << "a buffer without a zero byte is read whole";

    // A refused load skips RequestMacro, but the macro already exists in the game, so DestroyMacro
    // must still be the last call.
    loaded = false;
    dispatch->calls.clear();
    InvokeResult refused;
    InvokeScript(session, "x", refused);
    EXPECT_EQ(refused.error, "Creatures 1 did not accept the script");
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(dispatch->calls.back().memberId, 4) << "the macro was not destroyed";

    // Without a macro there is nothing to load or destroy, so the sequence stops after its first
    // call.
    created = false;
    dispatch->calls.clear();
    InvokeResult uncreated;
    InvokeScript(session, "x", uncreated);
    EXPECT_EQ(uncreated.error, "Creatures 1 could not create a macro to run the script");
    EXPECT_EQ(dispatch->calls.size(), 1u);
}
