#pragma once

namespace zelvano {

void WebseiteOeffnen();
void SupportMailSenden();
void RechnerStarten();

/// Lets the host process its messages for `sek` seconds.
void Warte(double sek);

// The workbook's stubs call these; there is nothing to do for them.
inline void KurzSperren() {}
inline void LeeresEreignis1() {}
inline void LeeresEreignis2() {}
inline void LeereProzedur1() {}
inline void LeereProzedur2() {}

} // namespace zelvano
