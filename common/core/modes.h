// The process-wide flags that say how the library is being used.
#pragma once

// The KVU tool mode: standard output belongs to its XML report.
inline bool xmltools_silent_mode = false;

// The OEM update mode, which is as quiet as the KVU mode until its debug switch is given.
inline bool rztool_silent_mode = false;
inline bool rztool_debug_mode = false;

// The OEM update mode was entered through "-netutils".
inline bool netutils_support_mode = false;

// Selects the diagnostic tool's configuration file. The library itself never sets it.
inline bool mvdiag_mode_flag = false;

// Values are prompted for; otherwise they come from the command line.
inline bool interactive_mode = false;

// Set while one operation runs others on its own behalf: those neither prompt nor pause.
inline bool no_prompt_mode = false;

// The host allows "Press the Enter key to continue."
inline bool library_pause = true;

// Start-up has passed its mode steps, and has completed.
inline bool library_mode_flag = false;
inline bool library_initialized = false;

inline bool isQuietOemMode()
{
    return rztool_silent_mode && !rztool_debug_mode;
}

// User output is demoted to the trace.
inline bool isQuietToolMode()
{
    return xmltools_silent_mode || isQuietOemMode();
}

inline bool isGeneralMode()
{
    return !isQuietToolMode() && !netutils_support_mode && !mvdiag_mode_flag;
}

// The user may be asked for a value right now.
inline bool isInteractive()
{
    return interactive_mode && !no_prompt_mode;
}
