// The form's own members as a form's code reaches them otherwise than through "Me.":
//
//   With Me                               With Me
//       .InsideHeight = .InsideHeight - 1     Me.Height = Me.Height - Me.ScaleHeight + (Me.ScaleHeight - 1)
//       .Detail.Height = 2000       ->        Me.Detail.Height = 2000   (then as any Me.Detail line)
//   End With                              End With
//
// Inside a With Me block every ".X" (and "!X") names a member of the form: it is read as "Me.X",
// so every rule for "Me.X" applies to it; an inner With of another object ends that until its
// End With, and a member VB's form has under the same name stays ".X". The size and position of
// the window (RewriteWindowMembers, applied with the other Me.X rules): InsideHeight and
// InsideWidth are the form's client area (ScaleHeight, ScaleWidth; set through Height and
// Width), WindowLeft and WindowTop its Left and Top. An unqualified
// TimerInterval in a form that has its timer is Me.TimerInterval, and an Access form's class name
// ("Form_frmOther.DoThing") names the converted form (frmOther.DoThing) in every kind of code.
#pragma once

#include <memory>
#include <string>

#include "translate/RuleStage.h"

namespace translate {

std::unique_ptr<RuleStage> MakeFormWindowStage();

// Me.InsideHeight, Me.InsideWidth, Me.WindowLeft and Me.WindowTop as VB's form has them; a
// statement that sets the client area sets the outer size (Me.Height = Me.Height - Me.ScaleHeight
// + (value)). The line comes back as it is when it names none of them.
std::string RewriteWindowMembers(const std::string& line);

}  // namespace translate
