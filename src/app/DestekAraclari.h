#pragma once

class TfrmListeMain;

// The support tools on the main window: "Uzaktan Yardım", "Hakkında", "Kısayol Tuşları",
// "İstek Öneri", the calculator (ackCalculator) and the sales-support sheet "İşlemler" with
// "Robot Kelime Kayıtları".
void destekAraclariniKur(TfrmListeMain &pencere);
