#pragma once

#include <string>

#include <wx/dataobj.h>

// The toolkit's data format for a custom format name.
wxDataFormat MakeCustomDataFormat(const wxString& name);

// The format of genes in drag and drop, between the windows of this program and its running copies.
inline constexpr const char* GeneDragFormatName = "Brannock_Genes";

// Gene clipboard text as the payload of a drag: exactly the text's bytes, no length, no end byte.
class CrossWindowGeneDataObject : public wxDataObjectSimple
{
public:
    CrossWindowGeneDataObject();

    const std::string& GetPayload() const { return payload; }
    void SetPayload(std::string text) { payload = std::move(text); }

    size_t GetDataSize() const override;
    bool GetDataHere(void* buffer) const override;
    // Refuses a payload larger than any gene clipboard text may be.
    bool SetData(size_t length, const void* buffer) override;

private:
    std::string payload;
};
