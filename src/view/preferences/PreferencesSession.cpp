/*
 * Runs the preferences dialog's steps in a fixed order around one modified flag, which decides
 * whether Cancel must ask and roll back.
 */
#include "view/preferences/PreferencesSession.h"

void PreferencesSession::Open()
{
    // Written first, so that a later Cancel reads back the settings as they were at opening.
    steps.SaveFile();
    steps.TakeSnapshot();
    steps.LoadControls();
    // Cleared after LoadControls, so a MarkModified call made while the controls fill doesn't
    // count.
    modified = false;
    steps.EnableApply(false);
}

void PreferencesSession::MarkModified()
{
    modified = true;
    steps.EnableApply(true);
}

void PreferencesSession::ApplyStep()
{
    steps.StoreControls();
    steps.SaveFile();
    modified = false;
}

void PreferencesSession::Ok()
{
    ApplyStep();
    steps.SendApplied();
    steps.Finish(true);
}

void PreferencesSession::Apply()
{
    ApplyStep();
    steps.EnableApply(false);
    steps.SendApplied();
}

void PreferencesSession::Cancel()
{
    if (!modified)
    {
        steps.Finish(false);
        return;
    }
    if (!steps.AskDiscard())
        return;
    steps.ReadFileAgain();
    steps.SendApplied();
    steps.Finish(false);
}

void PreferencesSession::ResetToDefaults()
{
    if (!steps.AskReset())
        return;
    steps.ResetToDefaults();
    MarkModified();
}
