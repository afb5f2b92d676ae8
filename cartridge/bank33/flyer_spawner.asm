; The flyer spawner of type 0x3A, a fixed object of the arena opponent's
; arena: out of the contact pass and passed by the strike check, it waits for
; the signal the opponent writes into its state, then blinks for 60 updates
; (bit 0 of its frame every 4, with a tick each time) and releases one flyer
; at its own position, moving right when bit 7 of its counter flags is set.

FLYER_SPAWNER_BLINKING equ $5A
FLYER_SPAWNER_BLINK_TIME equ $3C
FLYER_SPAWNER_FRAME_TIME equ 4
SFX_FLYER_SPAWNER_TICK equ $22
SFX_FLYER_SPAWNER_RELEASE equ $97

  org $60D5
flyer_spawner_init:
  set_object_handler flyer_spawner
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
flyer_spawner:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_obj_state)
  and a
  ret z
  cp FLYER_SPAWNER_SIGNAL
  jr z, .signal
  cp FLYER_SPAWNER_BLINKING
  ret nz
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .release
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), FLYER_SPAWNER_FRAME_TIME
  ldh a, (h_obj_frame)
  xor 1
  ldh (h_obj_frame), a
  ld a, SFX_FLYER_SPAWNER_TICK
  ldh (h_sfx_request + 1), a
  ret
; A signal, also while blinking: the blink starts again from its beginning.
.signal:
  ld hl, h_obj_state
  ld (hl), FLYER_SPAWNER_BLINKING
  ld hl, h_obj_countdown
  ld (hl), FLYER_SPAWNER_BLINK_TIME
  ld hl, h_obj_timer
  ld (hl), FLYER_SPAWNER_FRAME_TIME
  ret
; The flyer in the first free slot, none when all eight are in use.
.release:
  ld a, SFX_FLYER_SPAWNER_RELEASE
  ldh (h_sfx_request + 1), a
  xor a
  ldh (h_obj_state), a
  ldh a, (h_obj_counter_flags)
  bit OBJ_FACING_BIT, a
  jr z, .left
  ld bc, released_flyer_right_record
  jr .spawn
.left:
  ld bc, released_flyer_left_record
.spawn:
  jp spawn_child_object
