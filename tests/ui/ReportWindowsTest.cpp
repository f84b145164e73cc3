/*
 * Checks the validation results, genetic errors and all gene details windows against the data
 * behind them: issue lists, error lists and tables are obtained separately and compared with
 * labels, row counts, colours and exported files. Modal dialogs opened by a command or a load are
 * handled by a callback queued with prompt.AnswerDialog beforehand; other dialogs are built
 * directly on the main window. File and message answers are also queued before the action that
 * needs them, and prompt records what was asked. Opening a gene is verified through the selection
 * in the main window's gene editor.
 */
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "analysis/GenomeValidator.h"
#include "analysis/ValidationReport.h"
#include "model/Genome.h"
#include "support/FailingFileSystem.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"
#include "support/TestGene.h"
#include "support/WindowTesting.h"
#include "ui/AllGeneDetailsWindow.h"
#include "ui/GeneticErrorsDialog.h"
#include "ui/ValidationResultsDialog.h"
#include "ui/controls/DarkModeListCtrl.h"
#include "ui/mainwindow/MenuCommandIds.h"
#include "ui/pages/GeneEditorPanel.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"
#include "view/reports/GeneDetailsExport.h"

namespace
{

// The event is processed before this returns, so a modal dialog opened by the command has already
// been answered and closed when the caller goes on.
void SendCommand(MainWindow& window, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&window);
    window.ProcessWindowEvent(command);
}

// Binary mode keeps line ends as written, which the comparisons with freshly formatted text depend
// on. A file that cannot be opened gives an empty string.
std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Looks at direct children and not deeper, in the order the parent holds them. Callers take the
// first with at(0), which throws when nothing was found.
template <typename Control> std::vector<Control*> ChildrenOf(wxWindow& parent)
{
    std::vector<Control*> found;
    for (wxWindow* child : parent.GetChildren())
        if (auto* control = dynamic_cast<Control*>(child))
            found.push_back(control);
    return found;
}

std::vector<std::size_t> SelectedGenes(MainWindow& window)
{
    return dynamic_cast<GeneEditorPanel*>(window.GetPage(PanelKind::GeneEditor))->GetSelectedGeneIndices();
}

// A closed top-level window can stay listed until the event loop deletes it; leaving out those
// being deleted makes null mean closed.
AllGeneDetailsWindow* DetailsWindow()
{
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (auto* window = dynamic_cast<AllGeneDetailsWindow*>(topLevel); window && !window->IsBeingDeleted())
            return window;
    return nullptr;
}

// The first byte of the first body of a gene of this (type, subtype) in a DNA3 image.
std::size_t FirstBodyOf(const ByteVector& bytes, std::uint8_t type, std::uint8_t subtype)
{
    // Copied by length, so zero bytes in the image do not cut the search short.
    const std::string image(bytes.begin(), bytes.end());
    // For type 2 and subtype 6 this looks for the letters "gene" followed by the bytes 2 and 6.
    const std::size_t marker = image.find(std::string("gene") + char(type) + char(subtype));
    // Twelve bytes precede the body: four of marker, the type, the subtype and six more. A hit
    // therefore gives at least 12, which leaves 0 free to mean that no such gene was found.
    return marker == std::string::npos ? 0 : marker + 12;
}

} // namespace

TEST_F(MainWindowFixture, validation_lists_the_issues_opens_their_genes_and_exports_the_report)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    Open(lilo.string());
    Genome* genome = window->GetGenome();
    // Worked out here apart from the dialog, which runs its own validation when the command
    // arrives; the two must agree in count, order and text.
    const ValidationIssueList expected = ValidateGenome(ValidationContext{genome});
    ASSERT_FALSE(expected.empty());
    const std::string report = folder.File("report.txt");
    // The command below does not return until the dialog has closed, so everything done inside the
    // dialog has to be queued here first.
    prompt.AnswerDialog(
        [&](wxDialog& dialog)
        {
            auto& results = dynamic_cast<ValidationResultsDialog&>(dialog);
            EXPECT_EQ(dialog.GetTitle(), "Genome Validation Results");
            const auto lists = ChildrenOf<DarkModeListCtrl>(dialog);
            EXPECT_EQ(lists.at(0)->GetItemCount(), static_cast<int>(expected.size()));
            EXPECT_EQ(ChildrenOf<wxStaticText>(dialog).at(0)->GetLabel(),
                      wxString::FromUTF8(FormatValidationSummary(expected)));
            // The pose of the gait that names pose 140 is one of them.
            std::size_t row = 0;
            // Skips issues about the whole genome, which carry no gene and so have nothing to
            // open. The issue's index also serves as its row number.
            while (row < expected.size() && !expected[row].gene)
                ++row;
            EXPECT_NE(row, expected.size());
            results.OpenGeneOfRow(static_cast<long>(row));
            // The issue holds a pointer while the editor reports positions, so the pointer is
            // turned into a position before comparing.
            EXPECT_EQ(SelectedGenes(*window), std::vector<std::size_t>{static_cast<std::size_t>(
                                                  genome->FindGeneIndex(expected[row].gene))});
            // Both answers are used by ExportReport below: the path for the file prompt, then Ok
            // for the message that tells the result.
            prompt.AnswerFile(wxString::FromUTF8(report));
            prompt.Answer(PromptAnswer::Ok);
            results.ExportReport();
            return wxID_CLOSE;
        });
    SendCommand(*window, IdToolsValidate);
    EXPECT_EQ(ReadText(report), FormatValidationReport(expected));
    // A single message for the whole run also shows that opening the gene raised none.
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Export Complete");
    EXPECT_EQ(prompt.messages[0].text, "Validation report exported successfully.");
}

TEST_F(MainWindowFixture, validation_results_of_an_empty_list_and_of_a_gene_no_longer_there)
{
    Open(Genome3("norn.gen", 2));
    const ValidationIssueList none;
    ValidationResultsDialog passed(window, none);
    // 6001 is the export button's id; with no issues the dialog does not create it.
    EXPECT_EQ(passed.FindWindow(6001), nullptr);
    wxStaticText* summary = ChildrenOf<wxStaticText>(passed).at(0);
    EXPECT_EQ(summary->GetLabel(), "Validation passed - no issues found.");
    EXPECT_EQ(summary->GetForegroundColour(), wxColour(0, 128, 0));

    // This gene belongs to no genome, so looking it up must fail. The issue keeps a bare pointer
    // to it, and declaring it before the dialog keeps it alive until the dialog is gone.
    auto gone = MakeTestGene("gone");
    ValidationIssueList issues;
    issues.emplace_back(1, "Zero Clock Rate", "text", gone.get());
    issues.emplace_back(2, "Missing Genus", "text", nullptr);
    ValidationResultsDialog results(window, issues);
    EXPECT_NE(results.FindWindow(6001), nullptr);
    // The severities here are 1 and 2, and the worse of them decides: red.
    EXPECT_EQ(ChildrenOf<wxStaticText>(results).at(0)->GetForegroundColour(), wxColour(255, 0, 0));
    prompt.Answer(PromptAnswer::Ok);
    results.OpenGeneOfRow(0);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Error");
    EXPECT_EQ(prompt.messages[0].text, "Could not find the gene in the current genome.");
    // A whole-genome issue has no gene to show or open.
    results.OpenGeneOfRow(1);
    results.ShowIssueDetails(1);
    // Still the one message from row 0: neither opening nor showing the issue without a gene added
    // another.
    EXPECT_EQ(prompt.messages.size(), 1u);
    // A report that cannot be written is an error, never "Export Complete".
    prompt.AnswerFile(wxString::FromUTF8(folder.File("no/such/folder/report.txt")));
    prompt.Answer(PromptAnswer::Ok);
    results.ExportReport();
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[1].caption, "Export Error");
}

// The summary line takes the colour of the worst finding: information alone reads as passed.
TEST_F(MainWindowFixture, validation_summary_is_orange_with_a_warning_and_green_with_information_only)
{
    Open(Genome3("norn.gen", 2));
    struct SummaryColourCase
    {
        const char* name;
        std::vector<std::int32_t> severities;
        wxColour colour;
    };
    // The warning stands between two pieces of information, so taking the colour from the first or
    // the last issue would give green and fail.
    const SummaryColourCase cases[] = {
        {"information only", {0, 0}, wxColour(0, 128, 0)},
        {"a warning among information", {0, 1, 0}, wxColour(200, 100, 0)},
    };
    for (const SummaryColourCase& entry : cases)
    {
        ValidationIssueList issues;
        for (const std::int32_t severity : entry.severities)
            issues.emplace_back(severity, "Category", "text", nullptr);
        ValidationResultsDialog results(window, issues);
        wxStaticText* summary = ChildrenOf<wxStaticText>(results).at(0);
        EXPECT_EQ(summary->GetLabel(), wxString::FromUTF8(FormatValidationSummary(issues))) << entry.name;
        EXPECT_EQ(summary->GetForegroundColour(), entry.colour) << entry.name;
    }
}

// The user's ways into the results: a right click's menu opens the gene, a double click tells
// the issue, the button exports; each row is drawn in its severity's colour.
TEST_F(MainWindowFixture, validation_results_answer_the_pointer_and_colour_their_rows)
{
    Open(Genome3("norn.gen", 3));
    Genome* genome = window->GetGenome();
    ValidationIssueList issues;
    // Rows and genes are crossed: row 0 holds gene 2 and row 2 holds gene 0. Opening a gene by its
    // row number would select the wrong one and be noticed.
    issues.emplace_back(0, "Note", "an information", genome->GetGene(2));
    issues.emplace_back(1, "Missing Genus", "a whole-genome warning", nullptr);
    issues.emplace_back(2, "Bad Gene", "an error", genome->GetGene(0));
    ValidationResultsDialog dialog(window, issues);
    ValidationResultsDialog* results = &dialog;
    results->Show();
    DarkModeListCtrl& list = *ChildrenOf<DarkModeListCtrl>(*results).at(0);
    const auto rowBounds = [&list](long row)
    {
        wxRect bounds;
        list.GetItemRect(row, bounds, wxLIST_RECT_LABEL);
        return bounds;
    };
    // A third row with a height shows that the list has been laid out; before that the rectangles
    // cannot be used for aiming or for reading pixels.
    ASSERT_TRUE(RunEventsUntil([&] { return list.IsShownOnScreen() && rowBounds(2).height > 0; }));
    wxUIActionSimulator simulator;
    const auto pointTo = [&simulator](const wxPoint& point)
    {
        simulator.MouseMove(point);
        return RunEventsUntil([point] { return wxGetMousePosition() == point; });
    };
    // Away from the rows, which light up under the pointer.
    ASSERT_TRUE(pointTo(results->ClientToScreen(wxPoint(2, 2))));

    // The ink of a row: its pixel that stands farthest from the row's background.
    struct RowColourCase
    {
        long row;
        wxColour colour;
    };
    // Information is blue here although the summary line shows it in green; the two places use
    // different colours for severity 0.
    const RowColourCase colours[] = {
        {0, wxColour(0, 0, 200)}, {1, wxColour(200, 100, 0)}, {2, wxColour(255, 0, 0)}};
    // A window may not be drawable at once, so drawing is tried until it gives an image, and the
    // picture to be measured is taken after that.
    ASSERT_TRUE(RunEventsUntil([&] { return DrawWindow(*list.GetRowsWindow()).IsOk(); }));
    const wxImage drawn = DrawWindow(*list.GetRowsWindow());
    for (const RowColourCase& entry : colours)
    {
        const wxRect bounds = rowBounds(entry.row);
        // Row rectangles are in the list's coordinates but the picture is of the inner rows
        // window. Going through screen coordinates takes out the offset between the two.
        const wxPoint origin =
            list.GetRowsWindow()->ScreenToClient(list.ClientToScreen(bounds.GetPosition()));
        // The background is sampled two pixels in from the right edge, at half height: a label at
        // x 0 that is 300 wide is read at x 298. The label's text must not reach that far.
        const int backgroundX = origin.x + bounds.width - 2;
        const int middle = origin.y + bounds.height / 2;
        // The sum of the differences in the three channels, from 0 to 765. The orange (200, 100,
        // 0) and the red (255, 0, 0) are 55 + 100 + 0 = 155 apart.
        const auto distance = [&drawn](int x, int y, int red, int green, int blue)
        {
            return std::abs(drawn.GetRed(x, y) - red) + std::abs(drawn.GetGreen(x, y) - green) +
                   std::abs(drawn.GetBlue(x, y) - blue);
        };
        const int red = drawn.GetRed(backgroundX, middle);
        const int green = drawn.GetGreen(backgroundX, middle);
        const int blue = drawn.GetBlue(backgroundX, middle);
        wxPoint ink = origin;
        // Smoothed letter edges mix text and background, so the pixel farthest from the background
        // comes closest to the pure text colour. On a tie the pixel found first stays.
        for (int y = origin.y; y < origin.y + bounds.height; ++y)
            for (int x = origin.x; x < origin.x + bounds.width; ++x)
                if (distance(x, y, red, green, blue) > distance(ink.x, ink.y, red, green, blue))
                    ink = wxPoint(x, y);
        // 24 leaves room for smoothing and still tells the colours apart, as the closest two of
        // the three expected ones differ by 155.
        EXPECT_LE(distance(ink.x, ink.y, entry.colour.Red(), entry.colour.Green(), entry.colour.Blue()), 24)
            << "row " << entry.row << " drawn in " << drawn.GetRed(ink.x, ink.y) << ", "
            << drawn.GetGreen(ink.x, ink.y) << ", " << drawn.GetBlue(ink.x, ink.y);
    }

    // Each click somewhere else along the row: two in one place would make a double click.
    int along = 0;
    const auto pointAt = [&](long row)
    {
        // Steps through 20, 40, 60, 80, 0 and round again. The first call aims 30 pixels into the
        // label and the second 50.
        along = (along + 20) % 100;
        // The target is passed as a function, so the row's place is worked out when the pointer is
        // moved and not fixed beforehand.
        const wxPoint point = MovePointerOnto(
            *list.GetRowsWindow(),
            [&]
            {
                const wxRect bounds = rowBounds(row);
                return list.ClientToScreen(bounds.GetPosition() + wxPoint(10 + along, bounds.height / 2));
            });
        EXPECT_NE(point, wxPoint(-1, -1));
        return point;
    };
    const wxPoint pointer = pointAt(2);
    const PopupMenuSeen seen = ChooseFromPopupMenu(*results, "Open Gene in Editor",
                                                   [&simulator] { simulator.MouseClick(wxMOUSE_BTN_RIGHT); });
    ASSERT_EQ(seen.items.size(), 1u);
    EXPECT_EQ(seen.items[0].label, "Open Gene in Editor");
    EXPECT_TRUE(seen.chosen);
    EXPECT_NEAR(seen.origin.x, pointer.x, 4) << "the menu opens at the mouse";
    EXPECT_NEAR(seen.origin.y, pointer.y, 4) << "the menu opens at the mouse";
    // Row 2 holds the error of gene 0, so the selection is 0 and not 2.
    EXPECT_EQ(SelectedGenes(*window), std::vector<std::size_t>{0});
    EXPECT_TRUE(results->IsShown()) << "the results stay open";
    // A whole-genome issue has no gene to open: no menu.
    const auto rightClickOn = [&list](long row)
    {
        // Sent straight to the list with the row in m_itemIndex, so this part does not depend on
        // where the pointer is.
        wxListEvent clicked(wxEVT_LIST_ITEM_RIGHT_CLICK, list.GetId());
        clicked.SetEventObject(&list);
        clicked.m_itemIndex = row;
        list.GetEventHandler()->ProcessEvent(clicked);
    };
    EXPECT_TRUE(ChooseFromMenuPoppedBy(
                    *results, [&] { rightClickOn(1); }, "Open Gene in Editor")
                    .empty());

    // A double click tells the whole issue.
    prompt.Answer(PromptAnswer::Ok, "Gene: ");
    pointAt(0);
    simulator.MouseDblClick();
    // The double click reaches the list through the event loop; the message must have been
    // recorded before messages[0] is read.
    ASSERT_TRUE(RunEventsUntil([this] { return !prompt.messages.empty(); }));
    EXPECT_EQ(prompt.messages[0].caption, "Issue Details");
    EXPECT_EQ(prompt.messages[0].text,
              wxString::FromUTF8("Gene: " + genome->GetGene(2)->GetSummary() + "\n\nan information"));

    const std::string report = folder.File("report.txt");
    prompt.AnswerFile(wxString::FromUTF8(report));
    prompt.Answer(PromptAnswer::Ok, "Validation report exported successfully.");
    auto* exportButton = dynamic_cast<wxButton*>(results->FindWindow(6001));
    ASSERT_NE(exportButton, nullptr);
    ClickButton(*exportButton);
    // The issue details were the first message, so the export's is the second.
    ASSERT_TRUE(RunEventsUntil([this] { return prompt.messages.size() == 2; }));
    EXPECT_EQ(prompt.messages[1].caption, "Export Complete");
    EXPECT_EQ(ReadText(report), FormatValidationReport(issues));
}

TEST_F(MainWindowFixture, genetic_errors_open_after_load_and_follow_the_target_game)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    ByteVector bytes = ReadFixtureBytes(lilo);
    // A pigment channel past blue.
    const std::size_t pigment = FirstBodyOf(bytes, 2, 6);
    // Without this check the patch below would overwrite the first byte of the file and not a
    // gene.
    ASSERT_NE(pigment, 0u);
    bytes[pigment] = 5;
    const std::string path = folder.File("lilo-out-of-range.gen");
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before Open reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // With this preference set, loading opens the report by itself; the test sends no command for
    // it.
    app.GetPreferences()->showMutationReportAfterLoad = true;
    const std::string report = folder.File("errors.txt");
    int shown = 0;
    prompt.AnswerDialog(
        [&](wxDialog& dialog)
        {
            ++shown;
            auto& errors = dynamic_cast<GeneticErrorsDialog&>(dialog);
            const GeneticErrorList& list = window->GetGenome()->GetGeneticErrors();
            EXPECT_EQ(errors.BuildSummaryText(),
                      wxString::Format("%d genetic errors for Creatures 3 / Docking Station",
                                       list.GetTotalCount()));
            const auto lists = ChildrenOf<DarkModeListCtrl>(dialog);
            // One row for each error, so a gene with several errors takes several rows.
            EXPECT_EQ(lists.at(0)->GetItemCount(), list.GetTotalCount());
            // The last row is the error of the highest gene position.
            errors.OpenGeneOfRow(lists.at(0)->GetItemCount() - 1);
            EXPECT_EQ(SelectedGenes(*window), std::vector<std::size_t>{list.GetGroups().rbegin()->first});
            // Index 2 is Creatures Adventures. The genome is checked again for that game, and the
            // summary and the rows must follow.
            errors.ChooseTargetGame(2);
            EXPECT_EQ(window->GetGenome()->GetTargetGame(), TargetGame::CreaturesAdventures);
            EXPECT_TRUE(errors.BuildSummaryText().EndsWith(" for Creatures Adventures"));
            // The count is asked of the genome again after the new check and not taken from an
            // earlier value.
            EXPECT_EQ(lists.at(0)->GetItemCount(), window->GetGenome()->GetGeneticErrors().GetTotalCount());
            prompt.AnswerFile(wxString::FromUTF8(report));
            prompt.Answer(PromptAnswer::Ok);
            errors.ExportReport();
            return wxID_CLOSE;
        });
    // The dialog runs inside this call, so the callback has finished and the report is written
    // when it returns.
    Open(path);
    EXPECT_EQ(shown, 1);
    const std::string text = ReadText(report);
    EXPECT_TRUE(text.starts_with("Genetic Errors Report\n=====================\n\n"));
    // The export came after the change of game, so the report must name the new one and not the
    // game it was loaded with.
    EXPECT_NE(text.find(" for Creatures Adventures\n\n"), std::string::npos);
    EXPECT_NE(text.find("Pigment"), std::string::npos);
}

// Only a click on the genetic-errors field opens the report; while a menu is open that field
// shows the help of the highlighted item.
TEST_F(MainWindowFixture, the_status_line_opens_the_genetic_errors_and_shows_menu_help)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    Open(lilo.string());
    wxStatusBar* status = window->GetStatusBar();
    // Kept so that the checks below can tell that the field got back exactly this text after
    // showing help.
    const wxString errors = status->GetStatusText(1);
    EXPECT_EQ(errors, "6 genetic errors detected (click for details)");
    int shown = 0;
    for (int field = 0; field < status->GetFieldsCount(); ++field)
    {
        SCOPED_TRACE(field);
        // The answer is queued just before the click on field 1, so a dialog opened by field 0
        // would find none waiting.
        if (field == 1)
            prompt.AnswerDialog(
                [&](wxDialog& dialog)
                {
                    ++shown;
                    EXPECT_NE(dynamic_cast<GeneticErrorsDialog*>(&dialog), nullptr);
                    return wxID_CLOSE;
                });
        wxRect rectangle;
        ASSERT_TRUE(status->GetFieldRect(field, rectangle));
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(rectangle.GetPosition() + wxPoint(rectangle.width / 2, rectangle.height / 2));
        click.SetEventObject(status);
        status->ProcessWindowEvent(click);
        // Field 0 leaves the count at 0, field 1 raises it to 1, and a later field must leave it
        // there.
        EXPECT_EQ(shown, field >= 1 ? 1 : 0);
    }

    const auto menu = [this](wxEventType type, int id)
    {
        wxMenuEvent event(type, id);
        event.SetEventObject(window);
        window->ProcessWindowEvent(event);
    };
    menu(wxEVT_MENU_HIGHLIGHT, IdEditFind);
    EXPECT_EQ(status->GetStatusText(1), "Find genes");
    // wxID_NONE stands for no highlighted item: the error text returns although the menu has not
    // closed.
    menu(wxEVT_MENU_HIGHLIGHT, wxID_NONE);
    EXPECT_EQ(status->GetStatusText(1), errors);
    // Help is put back first, so that closing the menu has something to replace.
    menu(wxEVT_MENU_HIGHLIGHT, IdEditFind);
    menu(wxEVT_MENU_CLOSE, wxID_ANY);
    EXPECT_EQ(status->GetStatusText(1), errors);
}

TEST_F(MainWindowFixture, genetic_errors_of_dna2_have_no_target_game)
{
    BRANNOCK_REQUIRE_FIXTURE(export2, "genomes/c2-export.gen");
    Open(export2.string());
    const GeneticErrorList& list = window->GetGenome()->GetGeneticErrors();
    ASSERT_GT(list.GetTotalCount(), 0);
    // Never shown: the summary and the child controls are already there after construction.
    GeneticErrorsDialog dialog(window, list);
    EXPECT_EQ(dialog.BuildSummaryText(),
              wxString::Format("%d genetic errors detected during genome loading", list.GetTotalCount()));
    // Heading, explanation and hint: no "Target game:" row.
    EXPECT_EQ(ChildrenOf<wxStaticText>(dialog).size(), 3u);
}

TEST_F(MainWindowFixture, all_gene_details_fill_export_and_close_with_the_genome)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    Open(lilo.string());
    SendCommand(*window, IdToolsAllGeneDetails);
    AllGeneDetailsWindow* details = DetailsWindow();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetTitle(), "All Gene Details - c3-lilo.gen");
    EXPECT_EQ(details->GetStatusBar()->GetStatusText(),
              wxString::Format("Showing %zu genes with all fields", window->GetGenome()->GetGeneCount()));
    const GeneDetailTable& table = details->GetTable();
    ASSERT_GT(table.RowCount(), 0u);
    EXPECT_EQ(table.Row(0).position, "0");

    // Deliberately not the name the window proposes, so the check of fileChoices below sees the
    // proposal and not this answer.
    const std::string csv = folder.File("lilo.csv");
    prompt.AnswerFile(wxString::FromUTF8(csv));
    prompt.Answer(PromptAnswer::Ok);
    details->ExportCsv();
    EXPECT_EQ(prompt.fileChoices.back().fileName, "c3-lilo_details.csv");
    std::string written;
    // Writes the same table into a string as the expected content. The callback returns true to
    // let the writer go on to the next piece.
    WriteGeneDetailsCsv(table,
                        [&written](std::string_view piece)
                        {
                            written.append(piece);
                            return true;
                        });
    EXPECT_EQ(ReadText(csv), written);
    EXPECT_EQ(prompt.messages.back().text, "Export completed successfully");

    // After its gene is deleted the first row has no menu.
    EXPECT_TRUE(details->CanOpenGeneOfRow(0));
    // Run through the command history, as an edit that changes the genome; this is why opening
    // another genome further down asks about saving.
    window->GetCommandHistory()->Execute(std::make_unique<DeleteGeneCommand>(window->GetGenome(), 0, false));
    EXPECT_FALSE(details->CanOpenGeneOfRow(0));
    // The next gene's row opens it at its new place.
    std::size_t next = 0;
    // The table keeps the positions it was filled with, so the gene that was at 1 is still listed
    // as "1" although the deletion moved it to 0. Opening its row must select 0.
    while (next < table.RowCount() && table.Row(next).position != "1")
        ++next;
    ASSERT_LT(next, table.RowCount());
    details->OpenGeneOfRow(static_cast<long>(next));
    EXPECT_EQ(SelectedGenes(*window), std::vector<std::size_t>{0});

    // No gives up the deletion, so the second genome loads without a file prompt.
    prompt.Answer(PromptAnswer::No, "Save changes to the current genome first?");
    Open(Genome3("other.gen", 2));
    // Lets the work put off by the load run, after which the details window of the old genome must
    // be gone.
    FlushPendingWork();
    EXPECT_EQ(DetailsWindow(), nullptr);
}

// An export is written to the file as it goes: one that fails part-way must leave the file that
// was there, and nothing of its own, and say why.
TEST_F(MainWindowFixture, a_details_export_that_fails_part_way_leaves_the_old_file)
{
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    Open(lilo.string());
    SendCommand(*window, IdToolsAllGeneDetails);
    AllGeneDetailsWindow* details = DetailsWindow();
    ASSERT_NE(details, nullptr);
    // A folder of its own, so that the count of its entries below covers just this export.
    const TempFolder exports;
    const std::string html = exports.File("lilo.html");
    // The temporary stream closes here, so the old report is complete before the export starts.
    std::ofstream(html) << "the old report";
    {
        // The first write succeeds and the second fails with ENOSPC, so the export breaks off
        // after some output has gone out. The failure lasts as long as this object, and the block
        // ends it before the second attempt.
        FailingFileSystem failing(FailingFileSystem::Call::Write, 2, ENOSPC);
        prompt.AnswerFile(wxString::FromUTF8(html));
        prompt.Answer(PromptAnswer::Ok);
        details->ExportHtml();
        EXPECT_TRUE(failing.Fired());
        // The failed write is counted too: one that succeeded, one that failed and none after it.
        EXPECT_EQ(failing.Count(FailingFileSystem::Call::Write), 2) << "nothing written after the failure";
    }
    EXPECT_EQ(ReadText(html), "the old report");
    // The one entry is the old report; a partly written file left beside it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(exports.Path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(prompt.messages.back().caption, "Export Error");
    EXPECT_TRUE(prompt.messages.back().text.StartsWith("Failed to create export file\n\n"));
    EXPECT_NE(prompt.messages.back().text.Find("No space left on device"), wxNOT_FOUND);

    // The same export to the same path, now without the failure, must replace the old report.
    prompt.AnswerFile(wxString::FromUTF8(html));
    prompt.Answer(PromptAnswer::Ok);
    details->ExportHtml();
    EXPECT_TRUE(ReadText(html).starts_with("<!DOCTYPE html>\n"));
    EXPECT_EQ(prompt.messages.back().text, "Export completed successfully");
}

TEST_F(MainWindowFixture, escape_closes_the_report_dialogs_that_only_have_close)
{
    BRANNOCK_REQUIRE_FIXTURE(export2, "genomes/c2-export.gen");
    Open(export2.string());
    const ValidationIssueList none;
    ValidationResultsDialog validation(window, none);
    GeneticErrorsDialog errors(window, window->GetGenome()->GetGeneticErrors());
    for (wxDialog* dialog : std::initializer_list<wxDialog*>{&validation, &errors})
    {
        SCOPED_TRACE(dialog->GetTitle().utf8_string());
        // ShowModal holds the test until the dialog ends, so the key press is queued first and
        // runs inside the modal loop.
        dialog->CallAfter(
            [dialog]
            {
                // wxWidgets dialogs watch for Escape in wxEVT_CHAR_HOOK, which comes before
                // ordinary key handling.
                wxKeyEvent escape(wxEVT_CHAR_HOOK);
                escape.m_keyCode = WXK_ESCAPE;
                escape.SetEventObject(dialog);
                dialog->ProcessWindowEvent(escape);
                // A key that did nothing must not leave the test waiting.
                if (dialog->IsModal())
                    dialog->EndModal(wxID_NONE);
            });
        // wxID_CLOSE shows that Escape ended the dialog. If the key had no effect, the fallback
        // above ends it with wxID_NONE and this check fails.
        EXPECT_EQ(dialog->ShowModal(), wxID_CLOSE);
    }
}
