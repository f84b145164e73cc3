/*
 * Runs short editing sessions against a recorder and compares the order of the steps as one
 * string. RecordedSteps adds a word to its log for each call the session makes, and answers the
 * two questions from flags that a case can set. Each case gets a new recorder and session, checks
 * the steps of opening, clears the log and then runs its own actions. The session is judged by the
 * calls it makes, their order and IsModified, so a step made twice or too early fails the case.
 */
#include "view/preferences/PreferencesSession.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Writes down every step, and answers the questions as scripted.
class RecordedSteps final : public PreferencesSteps
{
public:
    void SaveFile() override { log += "save "; }
    void TakeSnapshot() override { log += "snapshot "; }
    void StoreControls() override { log += "store "; }
    void LoadControls() override { log += "load "; }
    void ReadFileAgain() override { log += "reread "; }
    void ResetToDefaults() override { log += "reset "; }
    void SendApplied() override { log += "applied "; }
    bool AskDiscard() override
    {
        log += "ask-discard ";
        return discard;
    }
    bool AskReset() override
    {
        log += "ask-reset ";
        return reset;
    }
    void Finish(bool ok) override { log += ok ? "close-ok " : "close-cancel "; }
    void EnableApply(bool enabled) override { log += enabled ? "apply-on " : "apply-off "; }

    // Each word ends in a space, so expected strings need the trailing space too, as in "ask-reset
    // ".
    std::string log;
    // Both questions are answered No unless a case sets the flag before the call that asks.
    bool discard = false;
    bool reset = false;
};
} // namespace

TEST(PreferencesSession, LifeCycle)
{
    struct Case
    {
        const char* what;
        // A plain function pointer: the lambdas in the table cannot capture, so they reach the
        // session and the recorder through the parameters.
        void (*run)(PreferencesSession&, RecordedSteps&);
        const char* log; // after opening
    };
    const Case cases[] = {
        {"clean Cancel asks nothing", [](PreferencesSession& s, RecordedSteps&) { s.Cancel(); },
         "close-cancel "},
        {"change, Cancel, No stays open with Apply on",
         [](PreferencesSession& s, RecordedSteps&)
         {
             s.MarkModified();
             s.Cancel();
             // The log alone would not show that the change is still held after No.
             EXPECT_TRUE(s.IsModified());
         },
         "apply-on ask-discard "},
        {"change, Cancel, Yes reads the file back and tells the parent",
         [](PreferencesSession& s, RecordedSteps& steps)
         {
             steps.discard = true;
             s.MarkModified();
             s.Cancel();
         },
         "apply-on ask-discard reread applied close-cancel "},
        {"OK applies once and sends one notice", [](PreferencesSession& s, RecordedSteps&) { s.Ok(); },
         "store save applied close-ok "},
        {"Apply, then Cancel closes at once",
         [](PreferencesSession& s, RecordedSteps&)
         {
             s.MarkModified();
             // Apply clears the modified state, so the Cancel that follows logs no ask-discard.
             s.Apply();
             s.Cancel();
         },
         "apply-on store save apply-off applied close-cancel "},
        {"Reset answered No changes nothing",
         [](PreferencesSession& s, RecordedSteps&)
         {
             s.ResetToDefaults();
             EXPECT_FALSE(s.IsModified());
         },
         "ask-reset "},
        {"Reset then Cancel and Yes writes nothing and reads the file back",
         [](PreferencesSession& s, RecordedSteps& steps)
         {
             steps.reset = true;
             steps.discard = true;
             // A reset counts as a change: it turns Apply on, and the Cancel after it has to ask.
             s.ResetToDefaults();
             s.Cancel();
         },
         "ask-reset reset apply-on ask-discard reread applied close-cancel "},
    };
    for (const Case& c : cases)
    {
        RecordedSteps steps;
        PreferencesSession session(steps);
        session.Open();
        EXPECT_EQ(steps.log, "save snapshot load apply-off ") << c.what;
        // Drops the steps of opening, so that the log of a case starts with its own first action.
        steps.log.clear();
        c.run(session, steps);
        EXPECT_EQ(steps.log, c.log) << c.what;
    }
}
