/*
 * Turns note text, either RTF or plain, into a styled document. RTF input is decoded from UTF-8
 * once and then cut into tokens on demand; a filter first drops the fallback characters of Unicode
 * escapes, and what is left acts on the current character state. An opening brace saves that state
 * and a closing brace restores it, so formatting and skipped destinations end with their group.
 * Font and colour tables fill maps that are looked up when text is appended, so a table has to
 * come before the text that uses it.
 */
#include "io/RtfReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "utils/TextEncoding.h"
#include "utils/Utf16.h"
#include "utils/Utf8.h"

namespace
{

enum class TokenKind
{
    Text,
    ControlWord,
    ControlSymbol,
    GroupStart,
    GroupEnd,
    End,
};

struct Token
{
    // End is the default, so a token returned untouched stops the reading loop.
    TokenKind kind = TokenKind::End;
    std::u32string text;
    std::int32_t parameter = 0;
    bool hasParameter = false;
    // For text made of hex escapes: the bytes before decoding.
    std::string bytes;
    // Decides whether SkipFallback counts bytes or decoded characters.
    bool fromHex = false;
};

constexpr bool IsAsciiLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

constexpr bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// The -1 for anything but a hex digit is what stops the digit loop in HexRun.
int HexValue(char32_t c)
{
    if (IsDigit(c))
        return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f')
        return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F')
        return static_cast<int>(c - U'A') + 10;
    return -1;
}

// The bytes in the code page; a run the code page cannot read goes byte by byte, and a byte it
// still cannot read stands for the character of its value.
std::u32string DecodeBytes(std::string_view bytes, int codePage)
{
    if (bytes.empty())
        return {};
    // The whole run is tried first, because one character may span bytes: 0x82 0xA0 in code page
    // 932 is a single kana. An empty result counts as a failure, so the bytes are not lost.
    if (std::optional<std::string> text = ConvertCodePageToUtf8(bytes, codePage); text && !text->empty())
        return DecodeUtf8(*text);
    std::u32string decoded;
    for (char byte : bytes)
    {
        // If this fails, the cast through unsigned char keeps byte 0xE9 as U+00E9; a signed char
        // would be extended to a huge value.
        std::optional<std::string> one = ConvertCodePageToUtf8(std::string_view(&byte, 1), codePage);
        if (one && !one->empty())
            decoded += DecodeUtf8(*one);
        else
            decoded += static_cast<char32_t>(static_cast<unsigned char>(byte));
    }
    return decoded;
}

std::string ToUtf8(std::u32string_view text)
{
    std::string utf8;
    for (char32_t c : text)
        AppendUtf8(utf8, c);
    return utf8;
}

// Scans forward only. A call of Next either consumes at least one character or returns End, so the
// reader's loop finishes on any input.
class Tokenizer
{
public:
    explicit Tokenizer(std::u32string input) : input(std::move(input)) {}

    Token Next()
    {
        Token token;
        if (position >= input.size())
            return token;
        const char32_t c = input[position];
        if (c == U'{' || c == U'}')
        {
            ++position;
            token.kind = c == U'{' ? TokenKind::GroupStart : TokenKind::GroupEnd;
            return token;
        }
        if (c == U'\\')
            return Escape();
        token.kind = TokenKind::Text;
        while (position < input.size() && input[position] != U'\\' && input[position] != U'{' &&
               input[position] != U'}')
        {
            // Raw line ends are layout and drop out, so a text token made of nothing else comes
            // back empty; AddText ignores it.
            if (input[position] != U'\r' && input[position] != U'\n')
                token.text += input[position];
            ++position;
        }
        return token;
    }

    int GetCodePage() const { return codePage; }

private:
    Token Escape()
    {
        Token token;
        if (position + 1 >= input.size())
        {
            // A lone backslash at the very end has nothing to escape, and the default token ends
            // the reading.
            position = input.size();
            return token;
        }
        const char32_t c = input[position + 1];
        if (c == U'\'')
        {
            ++position;
            return HexRun();
        }
        if (IsAsciiLetter(c))
        {
            ++position;
            return ControlWord();
        }
        position += 2;
        if (c == U'*')
        {
            // Passed on as a control word so that HandleWord can treat it like a skipped
            // destination.
            token.kind = TokenKind::ControlWord;
            token.text = U"*";
            return token;
        }
        token.kind = TokenKind::ControlSymbol;
        switch (c)
        {
        // A backslash before a raw line end is a paragraph break. With CR LF only the CR is taken
        // here and the LF then drops out as layout, so the pair makes one break and not two.
        case U'\n':
        case U'\r':
            token.text = U"\n";
            return token;
        case U'-':
            token.text = U"\u00AD";
            return token;
        case U'_':
            token.text = U"\u2011";
            return token;
        case U'~':
            token.text = U"\u00A0";
            return token;
        case U':':
        case U'|':
            token.text = std::u32string(1, c);
            return token;
        default:
            // Escaped braces and backslashes land here as ordinary text, so they can also be part
            // of a font name.
            token.kind = TokenKind::Text;
            token.text = std::u32string(1, c);
            return token;
        }
    }

    // At the first letter of the word.
    Token ControlWord()
    {
        Token token;
        token.kind = TokenKind::ControlWord;
        while (position < input.size() && IsAsciiLetter(input[position]))
            token.text += input[position++];
        // A minus is consumed even when no digit follows; the word then has no parameter.
        if (position < input.size() && (IsDigit(input[position]) || input[position] == U'-'))
        {
            std::string number;
            if (input[position] == U'-')
                number += static_cast<char>(input[position++]);
            while (position < input.size() && IsDigit(input[position]))
                number += static_cast<char>(input[position++]);
            std::int32_t value = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
            // A number too big for 32 bits is consumed but not kept, so \fs99999999999 acts like
            // \fs without a number.
            if (number != "-" && error == std::errc() && end == number.data() + number.size())
            {
                token.parameter = value;
                token.hasParameter = true;
            }
        }
        // One space after the word is its delimiter and not text; a second space is text.
        if (position < input.size() && input[position] == U' ')
            ++position;
        // Changed while scanning, so it holds for the hex escapes that follow.
        if (token.text == U"ansicpg" && token.hasParameter)
            codePage = token.parameter;
        // Binary data follows: skipped whole, never read as text or words.
        if (token.text == U"bin" && token.hasParameter && token.parameter > 0)
            position += std::min(static_cast<std::size_t>(token.parameter), input.size() - position);
        return token;
    }

    // At the apostrophe. Consecutive escapes make one run, so that a double-byte character split
    // over two escapes decodes whole.
    Token HexRun()
    {
        Token token;
        token.kind = TokenKind::Text;
        token.fromHex = true;
        for (;;)
        {
            // Steps over the apostrophe; each further round starts with position on the next one.
            ++position;
            int value = 0;
            int digits = 0;
            while (digits < 2 && position < input.size() && HexValue(input[position]) >= 0)
            {
                value = value * 16 + HexValue(input[position++]);
                ++digits;
            }
            // An escape with fewer than two hex digits adds no byte and ends the run; a single
            // digit is consumed with it.
            if (digits < 2)
                break;
            token.bytes += static_cast<char>(static_cast<unsigned char>(value));
            if (position + 1 >= input.size() || input[position] != U'\\' || input[position + 1] != U'\'')
                break;
            ++position;
        }
        // Decoded once the run is complete. The bytes stay in the token so that SkipFallback can
        // cut some off and decode the rest again.
        token.text = DecodeBytes(token.bytes, codePage);
        return token;
    }

    std::u32string input;
    std::size_t position = 0;
    // Holds until an \ansicpg word names another.
    int codePage = 1252;
};

enum class Destination
{
    Normal,
    FontTable,
    ColourTable,
    Skipped,
};

// What every group saves and restores.
struct CharacterState
{
    // RTF sizes count half points: \fs24 is 12 points.
    int halfPoints = 2 * DefaultNotePointSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;
    int font = 0;
    Destination destination = Destination::Normal;
    int unicodeSkip = 1;
    // Inside an ignored destination: nothing here, in nested groups or after "\plain" shows.
    bool skipped = false;
};

// Destinations that hold no text of the note; their groups are skipped whole.
bool IsSkippedDestination(std::u32string_view word)
{
    // Names are compared whole. A destination that is neither listed here nor marked with \* shows
    // its text in the note.
    static constexpr std::u32string_view words[] = {
        U"pict",         U"object",    U"objdata",  U"fldinst",    U"stylesheet", U"info",
        U"header",       U"headerl",   U"headerr",  U"headerf",    U"footer",     U"footerl",
        U"footerr",      U"footerf",   U"footnote", U"annotation", U"listtable",  U"listoverridetable",
        U"revtbl",       U"rsidtbl",   U"filetbl",  U"generator",  U"themedata",  U"colorschememapping",
        U"latentstyles", U"datastore", U"xmlnstbl", U"nonshppict", U"shp",        U"bkmkstart",
        U"bkmkend",      U"pgdsctbl",
    };
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Good for one read: Read moves the document out at the end, and the other members are not reset.
class Reader
{
public:
    RichTextDocument Read(std::string_view text)
    {
        Tokenizer tokenizer(DecodeUtf8(text));
        // Number 0 exists before any table is read, so text that names no font or colour still
        // finds a default.
        fonts[0] = std::string(DefaultNoteFace);
        colours[0] = {};
        for (Token token = tokenizer.Next(); token.kind != TokenKind::End; token = tokenizer.Next())
        {
            // Has to run before Handle, since it may shorten the token to the part that comes
            // after the fallback.
            if (charactersToSkip > 0 && !SkipFallback(token, tokenizer.GetCodePage()))
                continue;
            Handle(token);
        }
        // The document is a member, so without std::move it would be copied.
        return std::move(document);
    }

private:
    // False when the token is a fallback character of the last Unicode escape and is dropped.
    bool SkipFallback(Token& token, int codePage)
    {
        switch (token.kind)
        {
        // A brace ends the fallback early, so a count larger than the characters present cannot
        // swallow text outside the group. The brace itself is still handled.
        case TokenKind::GroupStart:
        case TokenKind::GroupEnd:
            charactersToSkip = 0;
            return true;
        // A whole control word or symbol counts as one fallback character and has no effect.
        case TokenKind::ControlWord:
        case TokenKind::ControlSymbol:
            --charactersToSkip;
            return false;
        case TokenKind::Text:
            break;
        case TokenKind::End:
            return true;
        }
        const std::size_t count = static_cast<std::size_t>(charactersToSkip);
        if (token.fromHex)
        {
            if (count >= token.bytes.size())
            {
                charactersToSkip -= static_cast<int>(token.bytes.size());
                return false;
            }
            token.bytes.erase(0, count);
            token.text = DecodeBytes(token.bytes, codePage);
        }
        else
        {
            if (count >= token.text.size())
            {
                charactersToSkip -= static_cast<int>(token.text.size());
                return false;
            }
            token.text.erase(0, count);
        }
        charactersToSkip = 0;
        return true;
    }

    void Handle(const Token& token)
    {
        // Braces still pass, because they keep overflowDepth in step with the nesting.
        if (overflowDepth > 0 && token.kind != TokenKind::GroupStart && token.kind != TokenKind::GroupEnd)
            return;
        switch (token.kind)
        {
        case TokenKind::GroupStart:
            // At the cap a brace is only counted. Once counting has begun, nested braces are
            // counted too, so their closing braces pair up before the stack is popped again.
            if (overflowDepth > 0 || stack.size() >= MaxRtfGroupDepth)
                ++overflowDepth;
            else
                stack.push_back(state);
            return;
        case TokenKind::GroupEnd:
            if (overflowDepth > 0)
            {
                --overflowDepth;
                return;
            }
            // Tested before the state is restored. Closing an entry such as {\f0 Arial;} ends its
            // definition, while closing a skipped group nested in the entry leaves it open for the
            // rest of the name.
            if (state.destination == Destination::FontTable)
                fontDefinition = -1;
            // A surplus closing brace finds an empty stack and keeps the current state.
            if (!stack.empty())
            {
                state = stack.back();
                stack.pop_back();
            }
            return;
        case TokenKind::Text:
            HandleText(token.text);
            return;
        case TokenKind::ControlSymbol:
            if (state.destination != Destination::Normal || state.skipped)
                return;
            if (token.text == U"\n")
                document.BreakParagraph();
            else
                AddText(token.text);
            return;
        case TokenKind::ControlWord:
            HandleWord(token);
            return;
        case TokenKind::End:
            return;
        }
    }

    void HandleText(const std::u32string& text)
    {
        if (state.destination == Destination::FontTable)
        {
            // A name may come in pieces (escaped braces and backslashes); ";" ends it.
            if (fontDefinition < 0 || fontNameEnded)
                return;
            // Without a ";" the position is npos, and substr takes the whole piece.
            const std::size_t end = text.find(U';');
            fontName += text.substr(0, end);
            fontNameEnded = end != std::u32string::npos;
            // Stored after each piece, so a name that is never closed by ";" is kept as well.
            fonts[fontDefinition] = ToUtf8(fontName);
        }
        else if (state.destination == Destination::Normal && !state.skipped)
            AddText(text);
    }

    void HandleWord(const Token& token)
    {
        const std::u32string& word = token.text;
        const int parameter = token.hasParameter ? token.parameter : 0;
        // Tested ahead of the tables and style words. The change lasts until the group closes and
        // the saved state comes back.
        if (word == U"*" || IsSkippedDestination(word))
        {
            state.destination = Destination::Skipped;
            state.skipped = true;
            return;
        }
        if (word == U"fonttbl")
        {
            state.destination = Destination::FontTable;
            return;
        }
        // In the font table \f opens a definition instead of choosing a font, and other words that
        // get this far are ignored. A negative number makes HandleText ignore the name.
        if (state.destination == Destination::FontTable)
        {
            if (word == U"f")
            {
                fontDefinition = parameter;
                fontName.clear();
                fontNameEnded = false;
            }
            return;
        }
        if (word == U"colortbl")
        {
            state.destination = Destination::ColourTable;
            // A new table numbers its entries from 1 again, and number 0 goes back to the default
            // colour.
            colourCount = 0;
            colours[0] = {};
            entry = {};
            return;
        }
        if (state.destination == Destination::ColourTable)
        {
            HandleColourWord(word, parameter);
            return;
        }
        if (word == U"b")
            state.bold = !token.hasParameter || parameter != 0;
        else if (word == U"i")
            state.italic = !token.hasParameter || parameter != 0;
        else if (word == U"ul")
            state.underline = !token.hasParameter || parameter != 0;
        else if (word == U"ulnone")
            state.underline = false;
        else if (word == U"fs")
            state.halfPoints = token.hasParameter ? parameter : 22;
        else if (word == U"f")
            state.font = parameter;
        else if (word == U"cf")
            state.colour = parameter;
        else if (word == U"uc")
            state.unicodeSkip = token.hasParameter ? std::max(parameter, 0) : 1;
        else if (word == U"u")
        {
            if (token.hasParameter && !state.skipped)
                HandleUnicode(parameter);
        }
        else if (word == U"par" || word == U"line")
        {
            if (!state.skipped)
                document.BreakParagraph();
        }
        else if (word == U"plain")
        {
            // \plain resets the destination too, so this flag is carried over; otherwise the text
            // of an ignored group would begin to show.
            const bool skipped = state.skipped;
            state = CharacterState();
            state.skipped = skipped;
        }
    }

    void HandleColourWord(const std::u32string& word, int parameter)
    {
        // \red300 becomes 255 and a negative value 0, so the cast cannot wrap.
        const auto component = static_cast<std::uint8_t>(std::clamp(parameter, 0, 255));
        if (word == U"red")
            entry.red = component;
        else if (word == U"green")
            entry.green = component;
        else if (word == U"blue")
        {
            // Each entry starts from black: a component left out is 0, never the last entry's.
            entry.blue = component;
            // The blue component completes an entry, while ";" has no effect as text. In
            // "{\colortbl;\red255\green0\blue0;}" red gets number 1, and the empty entry before it
            // is the default, number 0.
            if (colourCount < INT32_MAX)
                colours[++colourCount] = entry;
            entry = {};
        }
    }

    void HandleUnicode(std::int32_t parameter)
    {
        // Set ahead of the early return below, since each half of a surrogate pair is followed by
        // fallback characters of its own.
        charactersToSkip = state.unicodeSkip;
        // RTF writes the UTF-16 units signed: a surrogate's number is negative.
        if (parameter >= -0x2800 && parameter < -0x2400)
        {
            pendingHigh = static_cast<char16_t>(parameter);
            return;
        }
        const auto unit = static_cast<char16_t>(parameter);
        std::u32string decoded;
        if (parameter >= -0x2400 && parameter < -0x2000 && pendingHigh != 0)
            decoded = DecodeUtf16(std::u16string{pendingHigh, unit});
        else
            // A high surrogate not followed by its low half is dropped; a surrogate alone cannot
            // be written in UTF-8.
            decoded = IsSurrogate(unit) ? U"\uFFFD" : std::u32string(1, unit);
        pendingHigh = 0;
        AddText(decoded);
    }

    void AddText(const std::u32string& text)
    {
        if (text.empty())
            return;
        document.Append(ToUtf8(text), CurrentStyle());
    }

    RichTextStyle CurrentStyle() const
    {
        RichTextStyle style;
        const auto font = fonts.find(state.font);
        // A font or colour number that no table defined falls back to the default.
        style.face = font == fonts.end() ? std::string(DefaultNoteFace) : font->second;
        // The division drops the remainder, so \fs23 gives 11 points. The clamp also turns zero
        // and negative sizes into 1.
        style.pointSize = std::clamp(state.halfPoints / 2, 1, MaxRtfPointSize);
        style.bold = state.bold;
        style.italic = state.italic;
        style.underline = state.underline;
        const auto colour = colours.find(state.colour);
        style.colour = colour == colours.end() ? RichTextColour{} : colour->second;
        return style;
    }

    std::map<int, std::string> fonts;
    std::map<int, RichTextColour> colours;
    std::vector<CharacterState> stack;
    // Groups opened past the nesting cap and not closed yet: everything in them is dropped.
    std::size_t overflowDepth = 0;
    CharacterState state;
    int fontDefinition = -1;
    std::u32string fontName;
    bool fontNameEnded = false;
    int colourCount = 0;
    RichTextColour entry;
    // The high surrogate of the last \u escape, waiting for its low half; 0 when none.
    char16_t pendingHigh = 0;
    // Fallback characters still to be dropped; at 0 tokens go straight to Handle.
    int charactersToSkip = 0;
    RichTextDocument document;
};

} // namespace

bool IsRtfText(std::string_view text)
{
    // The match is exact: a space or line end before the brace makes the note plain text.
    return text.starts_with("{\\rtf");
}

RichTextDocument ReadRtf(std::string_view text)
{
    return Reader().Read(text);
}

RichTextDocument ReadNoteText(std::string_view text)
{
    if (IsRtfText(text))
        return ReadRtf(text);
    RichTextDocument document;
    const RichTextStyle style;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        // Notes with CR LF line ends give the same paragraphs as those with LF: "a\r\nb" gives "a"
        // and "b".
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        document.Append(line, style);
        if (end == std::string_view::npos)
            break;
        // Reached only when a line feed was found, so text without one stays a single paragraph
        // and text ending in one gets a last empty line.
        document.BreakParagraph();
        start = end + 1;
    }
    return document;
}

std::string RtfToPlainText(std::string_view text)
{
    if (!IsRtfText(text))
        return std::string(text);
    RichTextDocument document = ReadRtf(text);
    // A break after the last text opens no paragraph of its own here.
    if (document.paragraphs.size() > 1 && document.paragraphs.back().runs.empty())
        document.paragraphs.pop_back();
    return document.PlainText();
}
