/*
 * Implements a reference-counted COM data object that offers a list of paths only as CF_HDROP in
 * global memory, as a drag of files from the shell does. A receiver asks QueryGetData, then
 * GetData, which builds a new DROPFILES block on each call and hands it over with no
 * pUnkForRelease, so the receiver owns and frees it. Release deletes the object when the count
 * reaches zero.
 */
#include "support/win32/drag_data.h"

#include <shlobj.h>

#include <cstring>

namespace korvalen::win32::test {

DragData* DragData::make(const std::vector<std::wstring>& paths) {
    return new DragData(paths);
}

HRESULT DragData::QueryInterface(REFIID iid, void** object) {
    // Only IUnknown and IDataObject are given out, each with a reference added for the caller.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
        *object = static_cast<IDataObject*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG DragData::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&references_));
}

ULONG DragData::Release() {
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

HRESULT DragData::QueryGetData(FORMATETC* format) {
    // The target device, aspect and index are not looked at; only the clipboard format and the
    // medium decide.
    return format->cfFormat == CF_HDROP && (format->tymed & TYMED_HGLOBAL) != 0 ? S_OK
                                                                                : DV_E_FORMATETC;
}

HRESULT DragData::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) {
    out->ptd = nullptr;
    // DATA_S_SAMEFORMATETC tells the caller that its own FORMATETC serves unchanged.
    return DATA_S_SAMEFORMATETC;
}

HRESULT DragData::GetData(FORMATETC* format, STGMEDIUM* medium) {
    if (QueryGetData(format) != S_OK) {
        return DV_E_FORMATETC;
    }
    // A DROPFILES header, then each path ended by a null, and one more null.
    std::wstring names;
    for (const std::wstring& path : paths_) {
        names += path;
        names += L'\0';
    }
    names += L'\0';
    // Two paths of 3 and 4 characters make names 3 + 1 + 4 + 1 + 1 = 10 wide characters, 20 bytes
    // after the header.
    const std::size_t bytes = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    // GHND zeroes the block, so the drop point and the non-client flag of the header stay 0.
    const HGLOBAL memory = ::GlobalAlloc(GHND, bytes);
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    // pFiles is the list's offset from the start of the block; fWide marks the names as UTF-16.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(),
                names.size() * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = memory;
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

}  // namespace korvalen::win32::test
