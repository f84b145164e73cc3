/*
 * Drives a main window through opening, editing and saving genomes that sit inside creature,
 * export, egg and agents files. Each saving test opens a file from the fixture's folder, deletes
 * genes through the command history and sends the menu's save event. What is then on disk is
 * compared with a fresh load, with the container layer's own output or with the bytes read
 * beforehand. Answers to message boxes and dialogs are scripted before the step that raises them,
 * and the messages recorded are checked after it.
 */
#include <functional>

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include "io/GenomeFile.h"
#include "io/containers/EggFile.h"
#include "io/containers/ExportFile.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "support/FakeAgentsFile.h"
#include "support/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "ui/SelectGenomeFileDialog.h"
#include "undo/CommandHistory.h"
#include "undo/commands/DeleteGeneCommand.h"

TEST_F(MainWindowFixture, an_exported_creature_opens_and_saves_back_into_its_container)
{
    BRANNOCK_REQUIRE_FIXTURE(creature, "containers/lilo.creature");
    BRANNOCK_REQUIRE_FIXTURE(lilo, "genomes/c3-lilo.gen");
    const std::string copy = folder.WritableCopy(creature, "lilo.creature");
    Genome expected;
    GenomeReader reader;
    ASSERT_TRUE(LoadGenomeFile(reader, lilo.string(), expected));
    // The plain genome stands for the one inside the creature, so its warnings tell whether
    // opening the creature should bring up a message box that needs an answer.
    if (!reader.GetWarnings().empty())
        prompt.Answer(PromptAnswer::Ok);
    Open(copy);
    ASSERT_NE(window->GetGenome(), nullptr);
    EXPECT_EQ(window->GetGenome()->GetGeneCount(), expected.GetGeneCount());
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " lilo"));

    // Index 5 needs a genome of at least six genes.
    window->GetCommandHistory()->Execute(std::make_unique<DeleteGeneCommand>(window->GetGenome(), 5, false));
    wxCommandEvent save(wxEVT_MENU, 6004);
    window->ProcessWindowEvent(save);
    EXPECT_FALSE(window->GetGenome()->IsModified());
    EXPECT_EQ(window->GetTitle(), TitleOf(*window, " lilo"));
    Genome saved;
    GenomeReader savedReader;
    // Loads the creature file itself, not a bare genome, so this also shows that the saved
    // container can still be read. One deleted gene must give a count lower by exactly one.
    ASSERT_TRUE(LoadGenomeFile(savedReader, copy, saved));
    EXPECT_EQ(saved.GetGeneCount(), expected.GetGeneCount() - 1);
}

TEST_F(MainWindowFixture, an_agents_file_without_genomes_says_so)
{
    BRANNOCK_REQUIRE_FIXTURE(agents, "containers/rubber_ball.agents");
    prompt.Answer(PromptAnswer::Ok);
    window->OpenFile(wxString::FromUTF8(agents.string()), false, wxString());
    // The test runs no events between the call and this check, so the refusal has to be complete
    // when OpenFile returns.
    EXPECT_FALSE(window->IsLoading());
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "No Genomes Found");
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Warning);
    EXPECT_EQ(window->GetGenome(), nullptr);
}

namespace
{

void Save(MainWindow& window)
{
    // ProcessWindowEvent handles the event before it returns, so a caller can look at the file and
    // the recorded messages straight after.
    wxCommandEvent save(wxEVT_MENU, 6004);
    window.ProcessWindowEvent(save);
}

ByteVector Serialized(const Genome& genome)
{
    // The writer takes the genome's own game version, so the bytes are comparable with those the
    // window writes for the same genome.
    GenomeWriter writer(genome.GetGameVersion());
    return writer.Serialize(genome);
}

} // namespace

// Save writes the edited genome back in place and leaves every other byte of the file as it was:
// the file saved is the one the container layer makes of the untouched file and the genome.
TEST_F(MainWindowFixture, save_writes_back_into_an_export_file_and_either_genome_of_an_egg)
{
    BRANNOCK_REQUIRE_FIXTURE(exported, "containers/c2exp.exp");
    const std::string c2 = folder.File("mother.gen");
    WriteGenomeFile(c2, C2(), 3);
    const std::string father = folder.File("father.gen");
    WriteGenomeFile(father, C2(), 4);
    EggFileContents egg;
    // The monikers come back in the labels of the selection dialog: "mum1" is picked below as
    // "Mother (mum1)", so the two places must change together.
    egg.motherMoniker = "mum1";
    egg.fatherMoniker = "dad1";
    egg.description = "twins";
    egg.motherGenome = ReadFileBytes(c2);
    egg.fatherGenome = ReadFileBytes(father);
    const std::string eggFile = folder.File("twins.egg");
    std::string error;
    ASSERT_TRUE(WriteEggFile(error, eggFile, egg)) << error;

    const struct
    {
        const char* name;
        std::string file;
        // The egg's parent picked when the file opens; none for an export file.
        const char* parent;
        // The container layer's function for this kind of file. It puts genome bytes into the
        // named file and fills the error string when it fails; here it builds the expected file.
        std::function<bool(std::string&, const std::string&, const ByteVector&)> replace;
    } cases[] = {
        {"export", folder.WritableCopy(exported, "c2.exp"), nullptr, ReplaceExportFileGenome},
        {"second export", folder.WritableCopy(exported, "c2.exp2"), nullptr, ReplaceExportFileGenome},
        {"egg mother", eggFile, "Mother (mum1)", ReplaceEggMotherGenome},
        {"egg father", eggFile, "Father (dad1)", ReplaceEggFatherGenome},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // The reference is taken inside the loop, before the window opens the file. Both egg rows
        // use the same file, so the father's row starts from an egg whose mother was already
        // changed by the row before; a copy made ahead of the loop would not match.
        const std::string reference = folder.File(std::string("reference-") + entry.name);
        WriteFileBytes(reference, ReadFileBytes(entry.file));
        // Only the egg rows script a dialog. An answer scripted for an export file would stay
        // unused and fail the AllAnswersUsed check at the end of the row.
        if (entry.parent)
            prompt.AnswerDialog(
                [parent = wxString(entry.parent)](wxDialog& dialog)
                {
                    // The cast to a reference throws if another kind of dialog appears, and
                    // SetStringSelection gives false when no entry has the label.
                    auto& choice = dynamic_cast<SelectGenomeFileDialog&>(dialog);
                    EXPECT_TRUE(choice.GetList()->SetStringSelection(parent));
                    choice.ChooseSelected();
                    return choice.GetReturnCode();
                });
        Open(entry.file);
        ASSERT_NE(window->GetGenome(), nullptr);
        // Counted before the deletion, so genes - 1 is the last gene. The subtraction is unsigned
        // and needs at least one gene.
        const std::size_t genes = window->GetGenome()->GetGeneCount();
        window->GetCommandHistory()->Execute(
            std::make_unique<DeleteGeneCommand>(window->GetGenome(), genes - 1, false));
        Save(*window);
        EXPECT_FALSE(window->GetGenome()->IsModified());
        ASSERT_TRUE(entry.replace(error, reference, Serialized(*window->GetGenome()))) << error;
        EXPECT_EQ(ReadFileBytes(entry.file), ReadFileBytes(reference));
        EXPECT_TRUE(prompt.AllAnswersUsed());
        EXPECT_TRUE(prompt.messages.empty());
    }
}

// A container save that cannot be made says why and leaves the file alone.
TEST_F(MainWindowFixture, a_container_genome_that_cannot_be_saved_back_says_why)
{
    BRANNOCK_REQUIRE_FIXTURE(exported, "containers/c2exp.exp");
    const std::string copy = folder.WritableCopy(exported, "c2.exp");
    Open(copy);
    const ByteVector before = ReadFileBytes(copy);
    // Deletes from the end, so three genes go as 2, 1, 0. The loop condition keeps the unsigned
    // count from being lowered below zero.
    while (window->GetGenome()->GetGeneCount() > 0)
        window->GetCommandHistory()->Execute(std::make_unique<DeleteGeneCommand>(
            window->GetGenome(), window->GetGenome()->GetGeneCount() - 1, false));
    prompt.Answer(PromptAnswer::Ok, "Failed to serialize genome data");
    Save(*window);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, "Error");
    EXPECT_EQ(prompt.messages[0].text,
              "Failed to serialize genome data: Cannot serialize a genome with no genes");
    // A failed save must leave both sides as they were: the file byte for byte, and the genome
    // still marked as modified, so the edits still count as unsaved.
    EXPECT_EQ(ReadFileBytes(copy), before);
    EXPECT_TRUE(window->GetGenome()->IsModified());
}

// An archive block without a name cannot be found again to be replaced; Save As still writes.
TEST_F(MainWindowFixture, an_agents_genome_without_a_name_is_saved_only_under_another_name)
{
    FakeAgentsFile agents;
    agents.names = {""};
    agents.block = ReadFileBytes(Genome3("inside.gen", 3));
    const std::string archive = folder.File("world.agents");
    // The file on disk holds just these four bytes, so the genome that opens comes from the fake's
    // block and not from the archive.
    WriteFileBytes(archive, ByteVector{'P', 'R', 'A', 'Y'});
    Open(archive);
    ASSERT_NE(window->GetGenome(), nullptr);
    window->GetCommandHistory()->Execute(std::make_unique<DeleteGeneCommand>(window->GetGenome(), 2, false));
    prompt.Answer(PromptAnswer::Ok, "could not identify");
    Save(*window);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text,
              "Brannock could not identify which genome to replace in the .agents file.");
    EXPECT_EQ(agents.writes, 0);
    EXPECT_TRUE(window->GetGenome()->IsModified());

    const std::string plain = folder.File("kept.gen");
    prompt.AnswerFile(wxString::FromUTF8(plain));
    RunCommand(*window, 6005);
    EXPECT_FALSE(window->GetGenome()->IsModified());
    // Save As gives a bare genome file, equal to the serialized genome with no container around
    // it, and the write count below shows the archive still untouched.
    EXPECT_EQ(ReadFileBytes(plain), Serialized(*window->GetGenome()));
    EXPECT_EQ(agents.writes, 0);
}
