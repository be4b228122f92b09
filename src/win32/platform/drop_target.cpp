/*
 * Turns a shell drag into UTF-8 paths and answers OLE's drag calls for one window. The paths are
 * read when a drag enters and again at the drop. willTake decides on entry, and taken_ carries
 * that answer through DragOver to Drop. Drop clears taken_ before handing the paths to dropped.
 * Both handlers run under runGuarded, so their exceptions are shown instead of being returned to
 * OLE.
 */
#include "platform/drop_target.h"

#include <shellapi.h>

#include "platform/errors.h"
#include "platform/win32_text.h"

namespace korvalen::win32 {

std::vector<std::string> draggedPaths(IDataObject* data) {
    std::vector<std::string> paths;
    if (data == nullptr) {
        return paths;
    }
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(data->GetData(&format, &medium))) {
        return paths;
    }
    const auto drop = static_cast<HDROP>(medium.hGlobal);
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    paths.reserve(count);
    for (UINT index = 0; index < count; ++index) {
        // With a null buffer the call gives the name's length without its terminator; passing
        // size() + 1 below lets that terminator fill the string's own closing null.
        std::wstring path(::DragQueryFileW(drop, index, nullptr, 0), L'\0');
        ::DragQueryFileW(drop, index, path.data(), static_cast<UINT>(path.size() + 1));
        paths.push_back(narrow(path));
    }
    ::ReleaseStgMedium(&medium);
    return paths;
}

DropTarget::DropTarget(HWND window, PathsHandler willTake, PathsHandler dropped)
    : window_(window), willTake_(std::move(willTake)), dropped_(std::move(dropped)) {}

DropTarget* DropTarget::registerFor(HWND window, PathsHandler willTake, PathsHandler dropped) {
    auto* target = new DropTarget(window, std::move(willTake), std::move(dropped));
    // The registration holds its own reference; this one goes once it is made. Without OLE
    // in the thread there is no registration, and the window takes no drops.
    const HRESULT registered = ::RegisterDragDrop(window, target);
    // When registration fails, this Release takes the count from 1 to 0 and deletes the target, so
    // returning nullptr leaves nothing behind.
    target->Release();
    return SUCCEEDED(registered) ? target : nullptr;
}

void DropTarget::revoke() {
    ::RevokeDragDrop(window_);
}

HRESULT DropTarget::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG DropTarget::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&references_));
}

ULONG DropTarget::Release() {
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

// Example: a taken drag with allowed COPY|MOVE gets COPY; a taken drag with MOVE alone gets NONE,
// so a source that can only move cannot drop here.
DWORD DropTarget::answer(DWORD allowed) const {
    return taken_ && (allowed & DROPEFFECT_COPY) != 0 ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

HRESULT DropTarget::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    // Cleared first, so an absent or throwing willTake leaves the drag refused.
    taken_ = false;
    const std::vector<std::string> paths = draggedPaths(data);
    if (!paths.empty() && willTake_) {
        runGuarded([&] { taken_ = willTake_(paths); });
    }
    *effect = answer(*effect);
    return S_OK;
}

HRESULT DropTarget::DragOver(DWORD, POINTL, DWORD* effect) {
    *effect = answer(*effect);
    return S_OK;
}

HRESULT DropTarget::DragLeave() {
    taken_ = false;
    return S_OK;
}

HRESULT DropTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    *effect = answer(*effect);
    taken_ = false;
    const std::vector<std::string> paths = draggedPaths(data);
    if (*effect == DROPEFFECT_NONE || paths.empty() || !dropped_) {
        return S_OK;
    }
    bool added = false;
    runGuarded([&] { added = dropped_(paths); });
    // A dropped that returns false or throws reports no copy back to the source.
    if (!added) {
        *effect = DROPEFFECT_NONE;
    }
    return S_OK;
}

}  // namespace korvalen::win32
