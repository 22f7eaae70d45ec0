/*
 * Hands the arguments to GameApp::Main, whose result becomes the exit status.
 */
#include "app/GameApp.h"

int main(int argc, char** argv) {
    return GameApp::Main(argc, argv);
}
