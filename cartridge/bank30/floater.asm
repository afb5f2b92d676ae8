; Type 0x0A (and 0x0F), the floater: it falls through the air, rises in
; water, bobs at the surface and carries the player who stands on it, and a
; push from a side or a stand off its centre slides it (rolling it when it
; bobs) up to 5 pixels. Three kinds enter it: the spawner's child drifts
; with the water's current every other frame and vanishes at a wall; the
; level's floaters (type 0x0A) roll but do not drift; the type 0x0F floater
; neither drifts nor rolls. The level's two run only inside the window. Its
; motion tables (bank 30, 4080-40FF) end in a marker: the fall and the rise
; then repeat their last step, the bob starts again.

FLOATER_STANDING_ON equ 5               ; h_obj_flags: the player stands on it
FLOATER_ROLL_RIGHT  equ 1               ; h_floater_roll
FLOATER_ROLL_LEFT   equ 2

h_floater_roll hram h_obj_work + 2, 1  ; 0 not rolling, FLOATER_ROLL_RIGHT or FLOATER_ROLL_LEFT


; The type 0x0F floater, inside the window only.
  org $6555
still_floater:
  ld hl, h_obj_flags
  bit OBJ_IN_WINDOW, (hl)
  ret z
  jp floater_state

; The level's type 0x0A floaters, inside the window only.
rolling_floater:
  ld hl, h_obj_flags
  bit OBJ_IN_WINDOW, (hl)
  ret z
  jp floater_roll

; A drift into a wall: the object system turns it into a puff.
  org $6569
floater_vanish:
  vanish_in_a_puff

; The spawner's child: on even frames the current of the water under its top
; (bit 0 right, any other bit left) moves it and the player on it a pixel,
; unless the player's side is blocked.
drifting_floater:
  drift_with_current floater_roll_of_child, floater_vanish

; The roll: a frame on (direction 2) or back (1) through 0-7, the odd frame
; held 8 updates, the even one ends it with its sound; on odd frames out of
; the contact pass.
floater_roll_of_child:
  jr floater_roll
  org $660B
floater_roll:
  ldh a, (h_floater_roll)
  and a
  jr z, .odd_frame
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .odd_frame
  ld l, low(h_obj_frame)
  cp FLOATER_ROLL_LEFT
  ld a, (hl)
  jr nz, .back
  inc a
  cp 8
  jr nz, .set
  xor a
  jr .set
.back:
  sub 1
  jr nc, .set
  ld a, 7
.set:
  ld (hl), a
  rra
  jr c, .odd
  xor a
  ldh (h_floater_roll), a
  ld a, $34
  ldh (h_sfx_request + 1), a
  jr floater_state
.odd:
  ld l, low(h_obj_timer)
  ld (hl), 8
.odd_frame:
  ldh a, (h_obj_frame)
  rra
  jr nc, floater_state
  ld a, $81
  ldh (h_obj_prestep), a

; The state: the bob keeps the standing bit for its own test, every other
; state clears it first; unknown codes start the object again.
floater_state:
  ldh a, (h_obj_state)
  cp $5A
  jr z, floater_bob
  ld hl, h_obj_flags
  res FLOATER_STANDING_ON, (hl)
  cp $31
  jr z, floater_under_water
  cp $2C
  jp z, floater_push_start
  cp $5C
  jp z, floater_pushed
  cp $30
  jp z, floater_fall
  cp $5B
  jp z, floater_rise
  jp floater_start
