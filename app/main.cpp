/*
 * Starts the desktop platform and hands it Boot to run.
 */
#include "app/Boot.h"
#include "platform/desktop/RunOnDesktop.h"

int main() {
    return RunOnDesktop(Nerin::Boot);
}
