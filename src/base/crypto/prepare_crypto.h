#pragma once

namespace base {

/// Starts the crypto library and has it find the algorithms that every start uses, DES for the
/// stored version and Ed25519 for the update's signatures. The library takes milliseconds for that
/// at their first use, and keeps what it found, so a thread that has the time can spare the main
/// thread that wait. Any thread may call it at any time. It reports nothing: an algorithm that it
/// cannot find fails again where it is used.
void PrepareCrypto();

}  // namespace base
