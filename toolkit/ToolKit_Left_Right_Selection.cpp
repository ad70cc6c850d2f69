/*
 * Steps an index through a list of objects and stops at both ends without wrapping round. A press
 * that can move shows only the new object; either way the arrows are refreshed afterwards.
 */
#include "toolkit/ToolKit_Left_Right_Selection.h"

#include "toolkit/ButtonRow.h"

namespace game {

using namespace platform;

void ToolKit_Left_Right_Selection::Selection_Left_Btn() {
  if (Left_Right_Selection_Id > 0) {
    --Left_Right_Selection_Id;
    ShowOnlyCurrent();
  }
  Enable_Disable_Left_Right();
}

void ToolKit_Left_Right_Selection::Selection_Right_Btn() {
  // The size becomes an int before the subtraction, so an empty list gives -1 and the index cannot
  // move.
  if (Left_Right_Selection_Id < int(Left_Right_Selection_Objects.size()) - 1) {
    ++Left_Right_Selection_Id;
    ShowOnlyCurrent();
  }
  Enable_Disable_Left_Right();
}

void ToolKit_Left_Right_Selection::Enable_Disable_Left_Right() {
  toolkit::SetShown(Right_Btn, Left_Right_Selection_Id != int(Left_Right_Selection_Objects.size()) - 1);
  toolkit::SetShown(Left_Btn, Left_Right_Selection_Id != 0);
}

void ToolKit_Left_Right_Selection::ShowOnlyCurrent() {
  for (int i = 0; i < int(Left_Right_Selection_Objects.size()); ++i)
    toolkit::SetShown(Left_Right_Selection_Objects[i], i == Left_Right_Selection_Id);
}

}  // namespace game
