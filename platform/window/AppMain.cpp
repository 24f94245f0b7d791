#include "platform/window/CWinApp.h"

// The program's entry: everything else happens in the application object.
int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
