// Joins the layers, none of which knows those above it. The launch calls each of these once; each has a file of its
// own.
#pragma once

namespace cardhall {

void fillGameCatalogue();
// What the core services and the tables ask of the dialogs and of the lobby.
void connectScreens();
// The floating button and the notices of the mini game, which runs over every connection.
void connectMiniGame();
// What the lobby's screens ask of the shop, payment and message screens.
void connectShop();

}  // namespace cardhall
