#include "display/main_scr.h"

#include "console/console.h"

std::string titleText() {
    std::string out;
    out += "\t\t" + std::string(91, '_') + "\n";
    out += "\t\t|        ******       ******\t\t\t          \t\t   #               |\n";
    out +=
        "\t\t|    ************* *************           Kavrel\t\t          ##=              |\n";
    out +=
        "\t\t|   *****************************          Poker                         ##===      "
        "       |\n";
    out += "\t\t|   *****************************\t\t\t\t       ###==#===           |\n";
    out += "\t\t|    *************************** \t\t\t\t     ####===##====         |\n";
    out +=
        "\t\t|      ***********************       Press any key to              #####====###====="
        "       |\n";
    out +=
        "\t\t|        *******************             Continue                 #####=====####====="
        "      |\n";
    out +=
        "\t\t|          ***************                                        #####=====####====="
        "      |\n";
    out +=
        "\t\t|            ***********     \t                                      ####=  #  #====  "
        "    |\n";
    // The two credits rows are spaced by hand: the text starts at column 56 and the spade's
    // figure keeps its columns (90 on the first row, 88 on the second).
    out +=
        "\t\t|              *******                  A five-card draw video poker      ##=         "
        "     |\n";
    out +=
        "\t\t|                ***                    game for the text console       ####===       "
        "     |\n";
    out += "\t\t|                 *        \t\t\t\t\t                           |\n";
    out += "\t\t|" + std::string(90, '_') + "|\n";
    return out;
}

void mainScr() {
    consoleClear();
    consoleWrite(titleText());
    consoleWaitKey();
}
