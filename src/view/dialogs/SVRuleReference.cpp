/*
 * Holds the rule vocabulary as constant tables and turns it into rows of text cells that can be
 * sorted and searched. The row builders copy table entries into new rows with the number first,
 * and the two C1C2 builders also choose entries and bytes by game. SortRows reorders such rows in
 * place, while MatchRows returns one flag per row in their current order, so flags taken before a
 * sort no longer line up after it. SortState remembers column and direction between clicks but
 * sorts nothing itself: its values have to be passed on to SortRows.
 */
#include "view/dialogs/SVRuleReference.h"

#include <algorithm>
#include <charconv>

namespace SVRuleReference
{

// The numbers 0 to 68 occur once each, but an entry's position is not its number: Opcodes[1] is
// opcode 30, and opcode 1 sits at index 2. Find an opcode by its number field, not by subscript.
// The size has to agree with the extern declaration in the header, which also gives the array the
// external linkage a const object at namespace scope would otherwise lack. With too few entries
// the rest would be filled with number 0 and empty texts, without a compile error.
const std::array<OpcodeInfo, 69> Opcodes{{
    {0, "stop", "Control Flow",
     "Stop processing this rule immediately. Any remaining instructions are skipped."},
    {30, "no operation", "Control Flow", "Leave this instruction slot unused and continue to the next one."},
    {1, "blank", "Memory & Storage", "Set the operand to zero. The accumulator is not changed."},
    {2, "store in", "Memory & Storage", "Store the accumulator in the operand (clamped to [-1, 1])."},
    {3, "load from", "Memory & Storage", "Load the operand's value into the accumulator."},
    {31, "register as spare", "Memory & Storage",
     "Mark this neuron as the 'spare' neuron for winner-takes-all competition. Used in decision and "
     "attention lobes."},
    {4, "if =", "Comparison", "Skip next instruction unless accumulator equals the operand."},
    {5, "if <>", "Comparison", "Skip next instruction unless accumulator differs from the operand."},
    {6, "if >", "Comparison", "Skip next instruction unless accumulator is greater than the operand."},
    {7, "if <", "Comparison", "Skip next instruction unless accumulator is less than the operand."},
    {8, "if >=", "Comparison",
     "Skip next instruction unless accumulator is greater than or equal to the operand."},
    {9, "if <=", "Comparison",
     "Skip next instruction unless accumulator is less than or equal to the operand."},
    {10, "if zero", "Comparison", "Skip next instruction unless the operand equals zero."},
    {11, "if non-zero", "Comparison", "Skip next instruction unless the operand is non-zero."},
    {12, "if positive", "Comparison", "Skip next instruction unless the operand is positive (> 0)."},
    {13, "if negative", "Comparison", "Skip next instruction unless the operand is negative (< 0)."},
    {14, "if non-negative", "Comparison",
     "Skip next instruction unless the operand is zero or positive (>= 0)."},
    {15, "if non-positive", "Comparison",
     "Skip next instruction unless the operand is zero or negative (<= 0)."},
    {16, "add", "Basic Math", "Add the operand to the accumulator."},
    {17, "subtract", "Basic Math",
     "Subtract the operand from the accumulator (result = accumulator - operand)."},
    {18, "subtract from", "Basic Math",
     "Subtract the accumulator from the operand (result = operand - accumulator)."},
    {19, "multiply by", "Basic Math", "Multiply the accumulator by the operand."},
    {20, "divide by", "Basic Math",
     "Divide the accumulator by the operand. If the operand is zero, leave the accumulator unchanged."},
    {21, "divide into", "Basic Math",
     "Divide the operand by the accumulator. If the accumulator is zero, leave it unchanged."},
    {22, "minimum with", "Basic Math", "Set the accumulator to the smaller of itself and the operand."},
    {23, "maximum with", "Basic Math", "Set the accumulator to the larger of itself and the operand."},
    {26, "load negation of", "Basic Math",
     "Load the operand's value with its sign reversed into the accumulator."},
    {27, "load abs of", "Basic Math", "Load the absolute value of the operand into the accumulator."},
    {28, "get distance to", "Basic Math",
     "Set the accumulator to the distance between itself and the operand (the absolute difference)."},
    {29, "flip around", "Basic Math", "Subtract the accumulator from the operand (same as opcode 18)."},
    {24, "set tend rate", "Smoothing",
     "Set how fast 'tend to' operations happen (0.0 = no change, 1.0 = instant). Always uses the absolute "
     "value."},
    {25, "tend to", "Smoothing",
     "Gradually move the accumulator towards the operand at the tend rate. Like smoothing or momentum."},
    {35, "tend to, store in", "Smoothing",
     "Blend accumulator and operand, store in the operand. WARNING: This has a bug - the formula is "
     "backwards."},
    {32, "bound in [0,1]", "Range Limiting",
     "Keep the operand's value within [0, 1]: below 0 becomes 0, above 1 becomes 1."},
    {33, "bound in [-1,1]", "Range Limiting",
     "Keep the operand's value within [-1, 1]: below -1 becomes -1, above 1 becomes 1."},
    {34, "add and store in", "Range Limiting",
     "Add the accumulator to the operand and store back in the operand (clamped to [-1, 1])."},
    {45, "store abs in", "Range Limiting",
     "Store the absolute value of the accumulator in the operand (clamped to [0, 1])."},
    {36, "Nominal Threshold", "Neuron State",
     "If the neuron's input is below the threshold (operand), zero it out. Filters weak signals."},
    {37, "Leakage Rate", "Neuron State",
     "Set the relaxation rate. Unlike opcode 24, this does NOT take the absolute value."},
    {38, "Rest State", "Neuron State",
     "Gradually pull the neuron's input toward a rest state (operand). Used with leakage rate."},
    {39, "Input Gain Hi Lo", "Neuron State",
     "Multiply the neuron's input by the operand. Values < 1 weaken input, values > 1 amplify it."},
    {40, "Persistence", "Neuron State",
     "Blend the neuron's state with its input. Higher operand = more persistence (slower change)."},
    {41, "Signal Noise", "Neuron State",
     "Add random noise to the neuron's state. Operand controls how much noise (0-1 scale)."},
    {42, "Winner Takes All", "Neuron State",
     "Competition: if this neuron's state >= spare neuron's state, this neuron wins."},
    {43, "ShortTerm Relax Rate", "Connection Learning",
     "Set how fast short-term weights move toward long-term weights. Uses absolute value of operand."},
    {44, "LongTerm Relax Rate", "Connection Learning",
     "Set how fast long-term weights move toward short-term weights, and perform the weight adjustment "
     "calculation. Uses the operand as given: a negative rate moves long-term weights away from short-term "
     "weights."},
    {50, "div by, add to neuron input", "Connection Learning",
     "Divide accumulator by operand, add the result to the neuron's input. Does nothing if operand is zero."},
    {51, "mult by, add to neuron input", "Connection Learning",
     "Multiply accumulator by operand, add the result to the neuron's input."},
    {57, "Reward Threshold", "Reinforcement",
     "Set the threshold for reward learning. Connections only learn from rewards above this level."},
    {58, "Reward Rate", "Reinforcement", "Set how strongly rewards affect connection weights."},
    {59, "Use Reward With", "Reinforcement",
     "Specify which chemical (0-255) is used to trigger reward learning."},
    {60, "Punish Threshold", "Reinforcement",
     "Set the threshold for punishment learning. Connections only learn from punishments above this level."},
    {61, "Punish Rate", "Reinforcement", "Set how strongly punishments affect connection weights."},
    {62, "Use Punish With", "Reinforcement",
     "Specify which chemical (0-255) is used to trigger punishment learning."},
    {46, "stop if zero", "Advanced Control", "Stop processing if the operand equals zero."},
    {47, "stop if nonzero", "Advanced Control", "Stop processing if the operand is non-zero."},
    {48, "if zero goto", "Advanced Control",
     "If accumulator is zero, jump forward to the instruction number specified by operand. A line at or "
     "before this one is ignored; a line past 16 ends the rule."},
    {49, "if nonzero goto", "Advanced Control",
     "If accumulator is non-zero, jump forward to the instruction number specified by operand. A line at or "
     "before this one is ignored; a line past 16 ends the rule."},
    {52, "goto line", "Advanced Control",
     "Always jump forward to the instruction number specified by operand. A line at or before this one is "
     "ignored; a line past 16 ends the rule."},
    {53, "stop if <", "Advanced Control", "Stop processing if accumulator is less than operand."},
    {54, "stop if >", "Advanced Control", "Stop processing if accumulator is greater than operand."},
    {55, "stop if <=", "Advanced Control",
     "Stop processing if accumulator is less than or equal to operand."},
    {56, "stop if >=", "Advanced Control",
     "Stop processing if accumulator is greater than or equal to operand."},
    {67, "if negative goto", "Advanced Control",
     "If accumulator is negative, jump forward to the instruction number specified by operand. A line at or "
     "before this one is ignored; a line past 16 ends the rule."},
    {68, "if positive goto", "Advanced Control",
     "If accumulator is positive, jump forward to the instruction number specified by operand. A line at or "
     "before this one is ignored; a line past 16 ends the rule."},
    {63, "Preserve Neuron SV", "Variable Preservation",
     "Save a neuron variable (specified by operand value) into variable slot 4 for safekeeping."},
    {64, "Restore Neuron SV", "Variable Preservation",
     "Restore a neuron variable (specified by operand value) from variable slot 4."},
    {65, "Preserve Spare Neuron Var", "Variable Preservation",
     "Save a spare neuron variable (specified by operand value) into its variable slot 4."},
    {66, "Restore Spare Neuron Var", "Variable Preservation",
     "Restore a spare neuron variable (specified by operand value) from its variable slot 4."},
}};

// Position and number agree here, from 0 to 15. Entries 11 to 15 are the ones IsLiteralOperand in
// SVRuleEditing accepts, so renumbering them means changing FirstLiteralOperand and
// LastLiteralOperand as well.
const std::array<OperandInfo, 16> Operands{{
    {0, "accumulator", "Use the current accumulator value. Useful for opcodes that only need one operand."},
    {1, "input neuron",
     "Read one of the 8 state variables (0-7) from the source neuron sending signals into this dendrite."},
    {2, "dendrite",
     "Read one of the 8 variables (0-7) from the current dendrite, such as connection weights."},
    {3, "neuron", "Read one of the 8 state variables (0-7) from the current neuron being processed."},
    {4, "spare neuron",
     "Read one of the 8 state variables (0-7) from the spare neuron. Used with winner-takes-all "
     "competition."},
    {5, "random", "Get a random value between 0.0 and 1.0. Useful for adding unpredictability or noise."},
    {6, "source chemical",
     "Read a chemical level, offset by the source neuron's ID. Different source neurons access different "
     "chemicals."},
    {7, "chemical",
     "Read a specific chemical level (0-255). Direct access to any chemical in the creature's bloodstream."},
    {8, "destination chemical",
     "Read a chemical level, offset by the destination neuron's ID. Different destination neurons access "
     "different chemicals."},
    {9, "zero", "The constant 0.0."},
    {10, "one", "The constant 1.0."},
    {11, "value",
     "A constant you specify, ranging from 0.0 to 1.0. Use for thresholds, rates, and other parameters."},
    {12, "negative value", "A negative constant you specify, ranging from -1.0 to 0.0."},
    {13, "value x 10",
     "A constant scaled up 10x, ranging from 0.0 to 10.0. Useful when you need values greater than 1."},
    {14, "value / 10", "A constant scaled down 10x, ranging from 0.0 to 0.1. Useful for very small values."},
    {15, "value integer",
     "An integer constant from 0 to 248. Used with goto opcodes to specify line numbers."},
}};

// Shares its type with DendriteVariables, so VariableRows can list either table, but an index
// means something different in each: 0 is State here and Short-Term Weight there. The text of
// index 4 refers to opcodes 63 to 66, whose own texts name slot 4 in turn, so change them
// together.
const std::array<VariableInfo, 8> NeuronVariables{{
    {0, "State", "The neuron's main activation level."},
    {1, "Input", "The accumulated input to the neuron before it's processed. Think of it as 'raw stimulus'."},
    {2, "Output", "The value the neuron sends out to other neurons through its connections."},
    {3, "Variable 3", "General-purpose storage. Use for temporary calculations or custom behavior."},
    {4, "Variable 4", "General-purpose storage. Also used by preserve/restore opcodes (63-66)."},
    {5, "Variable 5", "General-purpose storage. Use for temporary calculations or custom behavior."},
    {6, "Variable 6", "General-purpose storage. Use for temporary calculations or custom behavior."},
    {7, "NGF",
     "Neural Growth Factor. Controls whether dendrites migrate to/from this neuron. Higher values attract "
     "connections."},
}};

// The size of 8 is part of VariableRows' parameter type, so a table of another size would not
// compile as its argument. The indexes 0 to 7 match the range that the text of operand 2,
// "dendrite", gives.
const std::array<VariableInfo, 8> DendriteVariables{{
    {0, "Short-Term Weight", "The connection's current strength. Changes quickly based on learning."},
    {1, "Long-Term Weight", "The connection's stable strength. Changes slowly. Think of it as 'memory'."},
    {2, "Variable 2", "General-purpose storage. Use for custom connection behavior."},
    {3, "Variable 3", "General-purpose storage. Use for custom connection behavior."},
    {4, "Variable 4", "General-purpose storage. Use for custom connection behavior."},
    {5, "Variable 5", "General-purpose storage. Use for custom connection behavior."},
    {6, "Variable 6", "General-purpose storage. Use for custom connection behavior."},
    {7, "Strength", "How 'permanent' this connection is. Higher values make it resist migration/deletion."},
}};

// Operands and opcodes share one range of byte values. That is why the bytes run from 1 to 29 and
// then jump to 41: DNA2 uses 30 to 40 and 42 to 45 for the entries of C1C2Opcodes. The dna2Only
// entries begin at 22 because DNA1 has opcodes at 22 to 27, so byte 22 is the constant 32 in DNA2
// but TRUE in DNA1. A new entry needs a byte that is free in each generation it is listed for.
const std::array<C1C2OperandInfo, 30> C1C2Operands{{
    {1, "0 (constant)", "Always zero. Useful for resetting the accumulator.", false},
    {2, "1 (constant)", "Always one.", false},
    {3, "64 (constant)", "The constant 64 (quarter of full range).", false},
    {4, "255 (constant)", "The constant 255 (maximum value). Useful for 'always true' tests.", false},
    {5, "chem 0",
     "Current value of the lobe's chemical receptor locus 0. Attach a receptor to this locus to allow "
     "chemistry to influence brain rules.",
     false},
    {6, "chem 1", "Current value of the lobe's chemical receptor locus 1.", false},
    {7, "chem 2", "Current value of the lobe's chemical receptor locus 2.", false},
    {8, "chem 3", "Current value of the lobe's chemical receptor locus 3.", false},
    {9, "state",
     "The neuron's current internal state. Accumulates over time based on inputs and the state rule.", false},
    {10, "output",
     "The neuron's current output (state minus threshold, or zero if below threshold). This is what "
     "downstream neurons see via dendrites.",
     false},
    {11, "threshold",
     "The neuron's firing threshold (from the lobe's CellType gene). The neuron only produces output when "
     "state exceeds this.",
     false},
    {12, "type 0",
     "Total signal from all type 0 dendrites: the sum of (source output * short-term weight / 256), clamped "
     "to 0-255, then multiplied by the lobe's input gain / 256.",
     false},
    {13, "type 1",
     "Total signal from all type 1 dendrites: the sum of (source output * short-term weight / 256), clamped "
     "to 0-255, then multiplied by the lobe's input gain / 256.",
     false},
    {14, "anded 0",
     "Same as type 0, but zero if ANY type 0 dendrite's source was not firing. All-or-nothing: every source "
     "must be active.",
     false},
    {15, "anded 1", "Same as type 1, but zero if ANY type 1 dendrite's source was not firing.", false},
    {16, "input", "The input signal from the dendrite currently being processed: its source neuron's output.",
     false},
    {17, "conduct",
     "Conductance of the current dendrite (0-255). Measures how close the dendrite is to its home position. "
     "255 = very short/nearby, 0 = very long/distant.",
     false},
    {18, "susceptibility",
     "The current dendrite's susceptibility to reinforcement. Higher values mean the dendrite is more "
     "responsive to reward/punishment chemicals.",
     false},
    {19, "STW",
     "Short-term weight of the current dendrite. Changes rapidly during learning. Represents "
     "recent/temporary synaptic strength.",
     false},
    {20, "LTW",
     "Long-term weight of the current dendrite. Slowly converges toward STW. Represents "
     "consolidated/permanent synaptic strength.",
     false},
    {21, "strength",
     "Connection strength of the current dendrite. When this decays to zero, the dendrite disconnects and "
     "can migrate to a new source.",
     false},
    {22, "32 (constant)", "The constant 32.", true},
    {23, "128 (constant)", "The constant 128 (half of full range).", true},
    {24, "random constant",
     "A random value (0-255) generated once per SVRule evaluation. Stays the same within a single rule "
     "computation. Updated by the 'random' opcode.",
     true},
    {25, "chem 4", "Current value of the lobe's chemical receptor locus 4.", true},
    {26, "chem 5", "Current value of the lobe's chemical receptor locus 5.", true},
    {27, "leak in charge",
     "Charge that has been back-propagated TO this neuron from downstream neurons (via their "
     "ChargeBackPropRule). Read at the start of each neuron's processing.",
     true},
    {28, "leak out charge",
     "This neuron's forward propagation charge. Computed during dendrite processing and persists to the next "
     "tick. Updated per-dendrite so rules can accumulate.",
     true},
    {29, "current den source leak in",
     "The source neuron's current LeakInCharge value. Updated per-dendrite. Allows back-propagation rules to "
     "see charge already accumulated from earlier dendrites.",
     true},
    {41, "current den source leak out",
     "The source neuron's current LeakOutCharge value. Updated per-dendrite. Allows forward propagation "
     "rules to read the charge that the source neuron computed from its own dendrites.",
     true},
}};

// An opcode carries one byte per generation. The six that DNA1 has lie 8 higher in DNA2, for
// example PLUS at 23 and 31; the other nine have -1 together with dna2Only set. Keep those two
// fields in step, as C1C2OpcodeRows looks at both.
const std::array<C1C2OpcodeInfo, 15> C1C2Opcodes{{
    {22, 30, "TRUE",
     "If the accumulator is zero, abort the rule immediately (return 0). Otherwise, continue. Use to gate a "
     "computation: 'only proceed if something is active'.",
     false},
    {23, 31, "PLUS",
     "Add the next operand's value to the accumulator. Saturates at 255 (bounded addition). Consumes 1 "
     "additional byte.",
     false},
    {24, 32, "MINUS",
     "Subtract the next operand's value from the accumulator. Saturates at 0 (bounded subtraction). Consumes "
     "1 additional byte.",
     false},
    {25, 33, "TIMES",
     "Multiply the accumulator by the next operand as a fraction (operand/256). Used for "
     "attenuation/modulation. Consumes 1 additional byte.",
     false},
    {26, 34, "INCREASE", "Increment the accumulator by 1 (if below 255). Does not consume additional bytes.",
     false},
    {27, 35, "DECREASE", "Decrement the accumulator by 1 (if above 0). Does not consume additional bytes.",
     false},
    {-1, 36, "FALSE",
     "If the accumulator is non-zero, abort the rule immediately (return 0). Otherwise, continue. The "
     "opposite of TRUE.",
     true},
    {-1, 37, "multiply",
     "Multiply the accumulator by the next operand. Saturates at 255 (bounded multiply). Consumes 1 "
     "additional byte.",
     true},
    {-1, 38, "average",
     "Set the accumulator to the average of itself and the next operand: (accumulator + operand) / 2. "
     "Consumes 1 additional byte.",
     true},
    {-1, 39, "move towards",
     "Move the accumulator toward a target value at a specified rate. Consumes 2 additional bytes: target "
     "and rate. Formula: acc + ((target - acc) * rate) / 256.",
     true},
    {-1, 40, "random",
     "Add a random number to the accumulator. Consumes 2 additional bytes: minimum and maximum of the random "
     "range. Also updates the 'random constant' operand.",
     true},
    {-1, 42, "times add",
     "Fractional multiply-add: multiply two operands as a fraction and add the result to the accumulator. "
     "Consumes 2 additional bytes. Formula: acc + (operand1 * operand2/256).",
     true},
    {-1, 43, "multiply add",
     "Bounded multiply-add: multiply two operands (saturating at 255) and add the result to the accumulator. "
     "Consumes 2 additional bytes. Formula: acc + BoundedMlt(operand1, operand2).",
     true},
    {-1, 44, "minimum",
     "Set the accumulator to the smaller of itself and the next operand: min(accumulator, operand). Consumes "
     "1 additional byte.",
     true},
    {-1, 45, "maximum",
     "Set the accumulator to the larger of itself and the next operand: max(accumulator, operand). Consumes "
     "1 additional byte.",
     true},
}};

namespace
{

// Changes only the 26 ASCII capitals, whatever the locale. The bytes of other letters, such as
// accented ones in UTF-8, stay as they are, so their upper and lower case remain different in
// sorting and searching.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
    {
        // The offset within the alphabet carries over: 'Q' - 'A' is 16, and 'a' + 16 is 'q'. The
        // sum is an int, hence the cast. Plain comparisons also avoid std::tolower, which is
        // undefined for negative char values.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Turns a number cell back into a number for SortRows. The row builders write these cells with
// std::to_string, so theirs parse completely.
long long NumberOf(const std::string& text)
{
    // std::from_chars leaves its target alone when it finds no number or one that is too large, so
    // this 0 is the result in those cases. "12x" gives 12, as the rest of the cell is ignored.
    long long number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

// Makes four cells per row, with the category in column 2 and the description in column 3. The
// other builders make three, with the description in column 2, so a column number has a meaning
// only together with the builder of the rows.
std::vector<Row> OpcodeRows()
{
    std::vector<Row> rows;
    // Table order is kept, so new rows come grouped by category and need SortRows on column 0 to
    // run by number. The explicit conversions are needed because a std::string is not made from a
    // string view implicitly.
    for (const OpcodeInfo& info : Opcodes)
        rows.push_back({std::to_string(info.number), std::string(info.name), std::string(info.category),
                        std::string(info.description)});
    return rows;
}

// The rows need no first sort: the table already ascends by number.
std::vector<Row> OperandRows()
{
    std::vector<Row> rows;
    for (const OperandInfo& info : Operands)
        rows.push_back({std::to_string(info.number), std::string(info.name), std::string(info.description)});
    return rows;
}

// Takes NeuronVariables or DendriteVariables; the rows do not say which one they came from, so the
// caller has to keep track.
std::vector<Row> VariableRows(const std::array<VariableInfo, 8>& variables)
{
    std::vector<Row> rows;
    for (const VariableInfo& info : variables)
        rows.push_back({std::to_string(info.index), std::string(info.name), std::string(info.description)});
    return rows;
}

// Game 1 gives the 21 rows for bytes 1 to 21. Any other value, 0 and negative ones included, gives
// all 30.
std::vector<Row> C1C2OperandRows(int game)
{
    std::vector<Row> rows;
    for (const C1C2OperandInfo& info : C1C2Operands)
    {
        // Without this skip the DNA1 list would show byte 24 as "random constant", although 24 is
        // the opcode MINUS there.
        if (game == 1 && info.dna2Only)
            continue;
        rows.push_back({std::to_string(info.byte), std::string(info.name), std::string(info.description)});
    }
    return rows;
}

// Gives six rows for game 1 and all 15 for any other value.
std::vector<Row> C1C2OpcodeRows(int game)
{
    std::vector<Row> rows;
    for (const C1C2OpcodeInfo& info : C1C2Opcodes)
    {
        // The same name has a different number in each generation: TIMES is listed as 25 for game
        // 1 and as 33 otherwise.
        const int byte = game == 1 ? info.dna1Byte : info.dna2Byte;
        // Either mark is enough to leave an entry out. The dna2Only flag counts for game 1 alone,
        // while a negative byte is dropped for every game, so the placeholder -1 is never listed
        // as a number.
        if ((game == 1 && info.dna2Only) || byte < 0)
            continue;
        rows.push_back({std::to_string(byte), std::string(info.name), std::string(info.description)});
    }
    return rows;
}

// The sort is stable: rows with equal cells keep the order they had before the call. Sorting the
// opcode rows by number and then by category therefore leaves each category in number order. Every
// row must have a cell at the given column, because the subscripts are not checked.
void SortRows(std::vector<Row>& rows, std::size_t column, bool ascending)
{
    const auto less = [column](const Row& a, const Row& b)
    {
        // Compared as text, "10" would come before "9".
        if (column == 0)
            return NumberOf(a[0]) < NumberOf(b[0]);
        // Capitals have smaller codes than small letters, so without Lower "Leakage Rate" would
        // come ahead of every name in small letters. This way it falls between "if zero" and "load
        // from".
        return Lower(a[column]) < Lower(b[column]);
    };
    // Descending order swaps the arguments instead of reversing an ascending result, which would
    // also turn round the rows with equal cells. Negating less would not do either: equal rows
    // would then each come before the other, which breaks the strict ordering std::stable_sort
    // requires. By category, descending puts "Variable Preservation" first, with its opcodes still
    // in the order they had.
    if (ascending)
        std::stable_sort(rows.begin(), rows.end(), less);
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [&less](const Row& a, const Row& b) { return less(b, a); });
}

// Looks for the text as one piece within a single cell, so it is not split into words and cannot
// match across two cells. No row is changed or removed. With firstColumn 1 the number cell is left
// out, so a search for "3" does not show opcode 3 merely for its number.
std::vector<bool> MatchRows(const std::vector<Row>& rows, std::string_view text, std::size_t firstColumn)
{
    // Lowered once for the whole search. Spaces are kept, so "if " with its trailing space finds
    // "if =" but not the word "differs", which "if" alone would find.
    const std::string wanted = Lower(text);
    std::vector<bool> shown;
    shown.reserve(rows.size());
    for (const Row& row : rows)
    {
        // An empty search matches from the start, so even a row without cells from firstColumn on
        // is flagged true.
        bool match = wanted.empty();
        // Stops at the first cell that matches. If firstColumn lies at or past the end of the row,
        // the loop does not run and a text that is not empty finds nothing there.
        for (std::size_t column = firstColumn; !match && column < row.size(); ++column)
            match = Lower(row[column]).find(wanted) != std::string::npos;
        shown.push_back(match);
    }
    return shown;
}

// From the starting state, a click on column 0 gives descending order, a click on column 2 then
// gives that column ascending, and another click on 2 turns it descending. True means the state
// changed and the rows need sorting again. There is no upper limit here, so the index must be one
// the rows have.
bool SortState::Click(int clicked)
{
    // Turning negative values away first keeps the column at 0 or above. SortRows takes an
    // unsigned column, where -1 would become a huge index.
    if (clicked < 0)
        return false;
    if (clicked == column)
        ascending = !ascending;
    else
    {
        column = clicked;
        // Set explicitly, because the previous column may have left the direction descending.
        ascending = true;
    }
    return true;
}

} // namespace SVRuleReference
