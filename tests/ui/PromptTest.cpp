/*
 * Covers both kinds of prompt: the toolkit's about box as GTK really builds it, and the scripted
 * prompt that tests use in its place. The second part shows that an answer tied to a question is
 * held back until a question with that caption or text comes, and that a mismatch is reported as a
 * test failure.
 */
#include "ui/Prompt.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <wx/aboutdlg.h>
#include <wx/frame.h>

#include "support/ScriptedPrompt.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#ifdef __WXGTK__
TEST(ToolkitPrompt, an_about_box_without_an_icon_of_its_own_shows_no_missing_image_sign)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Brannock");
    wxAboutDialogInfo info;
    info.SetName("Brannock");
    info.SetVersion("1.9.19");
    // The toolkit's own, in place of the scripted one that every test has.
    Prompt* scripted = &GetPrompt();
    SetPrompt(nullptr);
    GetPrompt().ShowAboutBox(info, frame);
    // Put back before the first assertion, because a failed ASSERT leaves the test at once.
    SetPrompt(scripted);

    GList* windows = gtk_window_list_toplevels();
    GtkAboutDialog* about = nullptr;
    for (GList* walk = windows; walk; walk = walk->next)
    {
        if (GTK_IS_ABOUT_DIALOG(walk->data))
            about = GTK_ABOUT_DIALOG(walk->data);
    }
    // Frees only the list; the windows in it still belong to GTK, so the pointer kept in about
    // stays valid.
    g_list_free(windows);
    ASSERT_NE(about, nullptr);
    // Neither a named icon nor a picture is set, so GTK has no logo to look up and fail to find.
    EXPECT_EQ(gtk_about_dialog_get_logo_icon_name(about), nullptr);
    EXPECT_EQ(gtk_about_dialog_get_logo(about), nullptr);
    gtk_widget_hide(GTK_WIDGET(about));
    frame->Destroy();
}
#endif

namespace
{
PromptMessage Question(const char* caption, const char* text, PromptButtons buttons)
{
    PromptMessage message;
    message.caption = caption;
    message.text = text;
    message.buttons = buttons;
    return message;
}
} // namespace

TEST(ScriptedPrompt, an_answer_named_for_one_question_is_not_given_to_another)
{
    ScriptedPrompt prompt;
    prompt.Answer(PromptAnswer::Yes, "Overwrite File?");
    prompt.PressReturn("has been modified");
    // The macro expects exactly one failure, the one with this text. The inner EXPECT_EQ must
    // therefore hold, which shows that a mismatched question is answered No.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(GetPrompt().ShowMessage(Question("Warning", "Something else.", PromptButtons::YesNo)),
                  PromptAnswer::No),
        "\"Overwrite File?\" met another question: \"Warning\"");
    // Each answer still waits for its own question, named by its caption or a part of its text.
    EXPECT_EQ(GetPrompt().ShowMessage(Question("Overwrite File?", "mum.gen exists.", PromptButtons::YesNo)),
              PromptAnswer::Yes);
    // Return gives the question's default answer, which is Yes here.
    EXPECT_EQ(GetPrompt().ShowMessage(Question("Save Changes?", "The genome has been modified. Save it?",
                                               PromptButtons::YesNoCancel)),
              PromptAnswer::Yes);
    EXPECT_TRUE(prompt.AllAnswersUsed());
}
