/*
 * Serves the toolkit's two-step read: GetDataSize tells how large a buffer to provide, then
 * GetDataHere fills it with the payload.
 */
#include "ui/CrossWindowGeneDataObject.h"

#include <cstring>

#include "io/GeneClipboardText.h"

wxDataFormat MakeCustomDataFormat(const wxString& name)
{
    return wxDataFormat(name);
}

CrossWindowGeneDataObject::CrossWindowGeneDataObject()
    : wxDataObjectSimple(MakeCustomDataFormat(GeneDragFormatName))
{
}

size_t CrossWindowGeneDataObject::GetDataSize() const
{
    return payload.size();
}

bool CrossWindowGeneDataObject::GetDataHere(void* buffer) const
{
    if (!payload.empty())
        std::memcpy(buffer, payload.data(), payload.size());
    return true;
}

bool CrossWindowGeneDataObject::SetData(size_t length, const void* buffer)
{
    if (length > GeneClipboardTextLimit)
    {
        // The earlier payload goes too, so after a refusal GetPayload cannot return old genes as
        // if they had just arrived.
        payload.clear();
        return false;
    }
    payload.assign(static_cast<const char*>(buffer), length);
    return true;
}
