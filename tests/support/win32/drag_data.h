/*
 * Declares the file drag data object: make is the only way to create one, since the constructor
 * and destructor are private, and it returns the object already holding one reference. Besides the
 * IUnknown methods, only GetData, QueryGetData and GetCanonicalFormatEtc do anything; the others
 * answer E_NOTIMPL or OLE_E_ADVISENOTSUPPORTED.
 */
#pragma once

#include <ole2.h>
#include <windows.h>

#include <string>
#include <vector>

namespace korvalen::win32::test {

// What the shell's drag of files carries: their paths as CF_HDROP, the one format it offers.
// Made with a reference the caller gives back with Release().
class DragData : public IDataObject {
  public:
    // Returns a new object with a count of 1; the caller's Release ends it.
    static DragData* make(const std::vector<std::wstring>& paths);

    // IUnknown.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDataObject.
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }

  private:
    explicit DragData(std::vector<std::wstring> paths) : paths_(std::move(paths)) {}
    // Private, so the object can end only through Release, never by delete from outside or on the
    // stack.
    virtual ~DragData() = default;

    // Starts at 1 for the reference make hands out; changed only with interlocked operations, so
    // AddRef and Release may be called from several threads.
    LONG references_ = 1;
    std::vector<std::wstring> paths_;
};

}  // namespace korvalen::win32::test
