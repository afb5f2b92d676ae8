; SYNTHETIC frame tables of the player (w_player_anim_table) at the addresses
; the player's states name, 32 frames each: 16-bit pointers to metasprite frames
; of the figure of graphics/player.tiles, 16 pixels wide and 24 high with its
; feet on the origin. The frames face as the states that show them face (their
; facing 0 is left); the frames that no built state shows facing a side, and
; the tables of the states still to come, show the figure from the front.

BODY_TOP equ -24
LEGS_TOP equ -8
CROUCHING_TOP equ -16

  org $7000
player_front:
  sprite_pair BODY_TOP, PLAYER_FRONT_BODY
  sprite_pair LEGS_TOP, PLAYER_FRONT_LEGS
  db END_OF_FRAME
player_stand_right:
  sprite_pair BODY_TOP, PLAYER_BODY
  sprite_pair LEGS_TOP, PLAYER_LEGS
  db END_OF_FRAME
player_stand_left:
  mirrored_sprite_pair BODY_TOP, PLAYER_BODY
  mirrored_sprite_pair LEGS_TOP, PLAYER_LEGS
  db END_OF_FRAME
player_stride_right:
  sprite_pair BODY_TOP, PLAYER_BODY
  sprite_pair LEGS_TOP, PLAYER_LEGS_STRIDE
  db END_OF_FRAME
player_stride_left:
  mirrored_sprite_pair BODY_TOP, PLAYER_BODY
  mirrored_sprite_pair LEGS_TOP, PLAYER_LEGS_STRIDE
  db END_OF_FRAME
player_step_right:
  sprite_pair BODY_TOP, PLAYER_BODY
  sprite_pair LEGS_TOP, PLAYER_LEGS_STEP
  db END_OF_FRAME
player_step_left:
  mirrored_sprite_pair BODY_TOP, PLAYER_BODY
  mirrored_sprite_pair LEGS_TOP, PLAYER_LEGS_STEP
  db END_OF_FRAME
player_jump_right:
  sprite_pair BODY_TOP, PLAYER_BODY_ARMS_UP
  sprite_pair LEGS_TOP, PLAYER_LEGS_TUCKED
  db END_OF_FRAME
player_jump_left:
  mirrored_sprite_pair BODY_TOP, PLAYER_BODY_ARMS_UP
  mirrored_sprite_pair LEGS_TOP, PLAYER_LEGS_TUCKED
  db END_OF_FRAME
player_arms_up_right:
  sprite_pair BODY_TOP, PLAYER_BODY_ARMS_UP
  sprite_pair LEGS_TOP, PLAYER_LEGS
  db END_OF_FRAME
player_arms_up_left:
  mirrored_sprite_pair BODY_TOP, PLAYER_BODY_ARMS_UP
  mirrored_sprite_pair LEGS_TOP, PLAYER_LEGS
  db END_OF_FRAME
player_crouch_right:
  sprite_pair CROUCHING_TOP, PLAYER_BODY
  db END_OF_FRAME
player_crouch_left:
  mirrored_sprite_pair CROUCHING_TOP, PLAYER_BODY
  db END_OF_FRAME

; The standing table: standing (0 left, 1 front, 2 right), walking (3-6 left,
; 7-A right, stride, stand, step, stand), crawling (B-D left, E-10 right),
; looking up (11 left, 12 right), the idle turns (13-18), jumping (19 left,
; 1A right), pushing (1B-1C right, 1D-1E left) and the stop (1F).
standing_table macro
  dw player_stand_left, player_front, player_stand_right
  dw player_stride_left, player_stand_left, player_step_left, player_stand_left
  dw player_stride_right, player_stand_right, player_step_right, player_stand_right
  dw player_crouch_left, player_crouch_left, player_crouch_left
  dw player_crouch_right, player_crouch_right, player_crouch_right
  dw player_arms_up_left, player_arms_up_right
  dw player_front, player_front, player_front, player_front, player_front, player_front
  dw player_jump_left, player_jump_right
  dw player_stride_right, player_step_right, player_stride_left, player_step_left
  dw player_front
  endm

; The table of the dashes, swims and turns: running (0-3 left, 4-7 right), the
; rebounds (8-F), the surface (10-11 left, 12-13 right), swimming (14-16 left,
; 17-19 right) and the crouch cycle (1A-1C left, 1D-1F right).
turning_table macro
  dw player_stride_left, player_stand_left, player_step_left, player_stand_left
  dw player_stride_right, player_stand_right, player_step_right, player_stand_right
  eight_frames player_front
  dw player_jump_left, player_jump_left, player_jump_right, player_jump_right
  dw player_jump_left, player_stride_left, player_jump_left
  dw player_jump_right, player_stride_right, player_jump_right
  dw player_crouch_left, player_crouch_left, player_crouch_left
  dw player_crouch_right, player_crouch_right, player_crouch_right
  endm

; 32 frames from the front.
front_table macro
  eight_frames player_front
  eight_frames player_front
  eight_frames player_front
  eight_frames player_front
  endm

; The holds (4689: 8-13 left, 14-1F right; 4A7D: 14-16 left, 17-19 right),
; holding the object up.
  org $4689
  eight_frames player_front
  dw player_arms_up_left, player_arms_up_left, player_arms_up_left, player_arms_up_left
  dw player_arms_up_left, player_arms_up_left, player_arms_up_left, player_arms_up_left
  dw player_arms_up_left, player_arms_up_left, player_arms_up_left, player_arms_up_left
  dw player_arms_up_right, player_arms_up_right, player_arms_up_right, player_arms_up_right
  eight_frames player_arms_up_right

  org $4A7D
  eight_frames player_front
  eight_frames player_front
  dw player_front, player_front, player_front, player_front
  dw player_arms_up_left, player_arms_up_left, player_arms_up_left
  dw player_arms_up_right, player_arms_up_right, player_arms_up_right
  dw player_front, player_front, player_front, player_front, player_front, player_front

  org $42BD                       ; monochrome model, and the common one
  standing_table
  org $42FD                       ; colour model
  standing_table
  org $4DCB                       ; monochrome model, and the common one
  turning_table
  org $4E0B                       ; colour model
  turning_table

; The arc jump (0-3 left, 4-7 right).
  org $59DC
  dw player_jump_left, player_jump_left, player_jump_left, player_jump_left
  dw player_jump_right, player_jump_right, player_jump_right, player_jump_right
  eight_frames player_front
  eight_frames player_front
  eight_frames player_front

; The tally, the drift, the alternative entry, the attached and held states and
; the forms of bank 24.
  org $5269
  front_table
  org $53D2
  front_table
  org $54F9
  front_table
  org $5611
  front_table
  org $574F
  front_table
  org $5CD1
  front_table
  org $5EA6
  front_table
  org $6089
  front_table
  org $6293
  front_table
  org $643C
  front_table
  org $6653
  front_table
  org $6768
  front_table
  org $69C4
  front_table
  org $6B58
  front_table
