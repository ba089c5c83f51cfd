#include "calendar/small_commands.h"

#include "services/config.h"
#include "services/project.h"

namespace zelvano {

void WebseiteOeffnen() {
    application().thisWorkbook().followHyperlink(config::webPage);
}

void SupportMailSenden() {
    application().thisWorkbook().followHyperlink(std::wstring{L"mailto:"}.append(config::supportAddress));
}

void RechnerStarten() {
    vex::shell(L"calc.exe");
}

void Warte(double sek) {
    const auto end = vex::steadyTime() + std::chrono::duration<double>{sek};
    while (vex::steadyTime() < end)
        vex::doEvents();
}

} // namespace zelvano
