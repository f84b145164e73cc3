#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <utility>

// A text that copies share instead of duplicating: a report that hands one long text to many of
// its entries keeps one copy of it.
class SharedText
{
public:
    SharedText(std::string text = {}) : text(std::make_shared<const std::string>(std::move(text))) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}

    const std::string& Text() const { return *text; }
    operator const std::string&() const { return *text; }
    bool empty() const { return text->empty(); }

    friend bool operator==(const SharedText& left, const SharedText& right)
    {
        return *left.text == *right.text;
    }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& shared)
    {
        return out << *shared.text;
    }

private:
    // Never null.
    std::shared_ptr<const std::string> text;
};
