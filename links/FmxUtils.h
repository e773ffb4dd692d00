#pragma once

#include <string>

// Starts a file, document or program through the shell with its default verb. The texts
// (Windows-1252) reach the shell whole, whatever their length; a bare file name is left to the shell
// to find. A program file that must be started exactly by its path (the program itself, whose path
// need not fit the code page) goes to StartProgram instead.
// showCommand: SW_SHOW etc. Returns the shell's result: above 32 on success.
int ShellLaunch(const std::string& fileName, const std::string& parameters, const std::string& defaultDir,
                int showCommand);
