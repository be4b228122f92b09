#pragma once

namespace korvalen::win32 {

// What the program's thread needs before it makes a window: the common controls of version
// 6, and OLE for drops and the shell's dialogs. One per thread, for as long as it has windows.
class Application {
  public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The message loop, until a window that ends the program is closed; its exit code.
    int run();

  private:
    bool ole_;
};

}  // namespace korvalen::win32
