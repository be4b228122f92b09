#pragma once

#include <cstddef>
#include <string>

namespace korvalen::batch {

// Runs a batch file written in the ANSI code page as the command interpreter would: a line
// that starts a program by its path starts it directly with the arguments the interpreter would
// give it, any other runs alone through cmd.exe. Up to jobs lines at once, each in a job object
// that ends everything it started; the largest input first, lines naming one file one after
// the other; each line's result, the progress and a summary. Ctrl+C, Ctrl+Break and closing
// the console stop every line; a line that did not succeed takes back the files it made.
// Returns 0 when every line succeeded, 1 when any did not, 2 when the file cannot be read.
int runBatchFile(const std::wstring& batchPath, std::size_t jobs);

// The processors this process may run on.
std::size_t usableProcessors();

}  // namespace korvalen::batch
