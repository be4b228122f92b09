#pragma once

#include <ole2.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace korvalen::win32 {

// The full paths, as UTF-8, of the files and folders that a drag from the shell carries;
// empty when it carries none.
std::vector<std::string> draggedPaths(IDataObject* data);

// Takes files and folders dragged onto a window, always as copies, so that the program they
// come from never moves them. When a drag comes in, willTake answers whether its paths are
// wanted, and the pointer shows that answer as long as the drag stays over the window: a
// refused drag cannot be dropped. A drop hands the paths to dropped, whose answer (whether
// anything was added) is the drop's: what must wait for the drop's end (a message), dropped
// leaves for later itself.
class DropTarget : public IDropTarget {
  public:
    using PathsHandler = std::function<bool(const std::vector<std::string>& paths)>;

    // Registers a new target for the window; the window holds it until revoke(). Null when
    // the system refuses (OLE is not set up in the thread).
    static DropTarget* registerFor(HWND window, PathsHandler willTake, PathsHandler dropped);
    // Ends the registration; called before the window goes.
    void revoke();

    // IUnknown.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDropTarget.
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                        DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                   DWORD* effect) override;

  private:
    DropTarget(HWND window, PathsHandler willTake, PathsHandler dropped);
    virtual ~DropTarget() = default;
    // The effect the drag gets: a copy when it was taken and the source allows copying.
    DWORD answer(DWORD allowed) const;

    LONG references_ = 1;
    HWND window_;
    PathsHandler willTake_;
    PathsHandler dropped_;
    // The answer to the drag over the window, given when it came in.
    bool taken_ = false;
};

}  // namespace korvalen::win32
