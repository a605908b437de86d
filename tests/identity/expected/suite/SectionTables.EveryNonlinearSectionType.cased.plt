    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    2                                                                           Line 3 : Total number of axial thrusts
  120            0.0000000E+00  3.8314273E+07                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.
  3.7813428E+02  6.0501485E+08  6.2500000E-07                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  7.5551429E+02  6.0441144E+08  1.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  1.1321400E+03  6.0380802E+08  1.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  1.5080115E+03  6.0320460E+08  2.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  1.8831287E+03  6.0260118E+08  3.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  2.2574916E+03  6.0199776E+08  3.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  2.6311003E+03  6.0139434E+08  4.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  3.0039546E+03  6.0079093E+08  5.0000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  3.3760547E+03  6.0018751E+08  5.6250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  3.7474006E+03  5.9958409E+08  6.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  3.7474006E+03  5.4507644E+08  6.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  3.7474006E+03  4.9965341E+08  7.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  3.7474006E+03  4.6121853E+08  8.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  3.7474006E+03  4.2827435E+08  8.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  3.7516739E+03  4.0017855E+08  9.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  4.0006398E+03  4.0006398E+08  1.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  4.2494609E+03  3.9994926E+08  1.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  4.4981369E+03  3.9983439E+08  1.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  4.7466676E+03  3.9971937E+08  1.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  4.9950526E+03  3.9960421E+08  1.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  5.2432916E+03  3.9948889E+08  1.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  5.4913845E+03  3.9937342E+08  1.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  5.7393308E+03  3.9925780E+08  1.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  5.9871304E+03  3.9914203E+08  1.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  6.2347828E+03  3.9902610E+08  1.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  6.4822879E+03  3.9891002E+08  1.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  6.7296453E+03  3.9879380E+08  1.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  6.9768548E+03  3.9867741E+08  1.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  7.2239162E+03  3.9856089E+08  1.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  7.4708291E+03  3.9844422E+08  1.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  7.7175932E+03  3.9832739E+08  1.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  7.9642083E+03  3.9821041E+08  2.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  8.2106739E+03  3.9809328E+08  2.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  8.4569899E+03  3.9797599E+08  2.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  8.7031558E+03  3.9785855E+08  2.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  8.9491715E+03  3.9774096E+08  2.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  9.1950366E+03  3.9762321E+08  2.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  9.4407509E+03  3.9750530E+08  2.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  9.6863139E+03  3.9738724E+08  2.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  1.0176985E+04  3.9715064E+08  2.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  1.0667048E+04  3.9691341E+08  2.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  1.1156500E+04  3.9667555E+08  2.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  1.1645339E+04  3.9643706E+08  2.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  1.2133561E+04  3.9619792E+08  3.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  1.2621166E+04  3.9595814E+08  3.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  1.3108149E+04  3.9571771E+08  3.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  1.3594509E+04  3.9547662E+08  3.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  1.4080243E+04  3.9523488E+08  3.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  1.4565348E+04  3.9499248E+08  3.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  1.5049822E+04  3.9474942E+08  3.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  1.5533661E+04  3.9450569E+08  3.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  1.6016865E+04  3.9426128E+08  4.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  1.6499428E+04  3.9401620E+08  4.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  1.6981350E+04  3.9377044E+08  4.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  1.7462627E+04  3.9352400E+08  4.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  1.7943257E+04  3.9327686E+08  4.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  1.8423236E+04  3.9302904E+08  4.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  1.8902562E+04  3.9278051E+08  4.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  1.9381232E+04  3.9253129E+08  4.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  1.9859244E+04  3.9228136E+08  5.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  2.0336593E+04  3.9203072E+08  5.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  2.0813279E+04  3.9177936E+08  5.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  2.1289296E+04  3.9152729E+08  5.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  2.1764643E+04  3.9127449E+08  5.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  2.2239317E+04  3.9102096E+08  5.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  2.2713315E+04  3.9076671E+08  5.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  2.3179527E+04  3.9039204E+08  5.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  2.3609162E+04  3.8942947E+08  6.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  2.4004799E+04  3.8795635E+08  6.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  2.4378815E+04  3.8619905E+08  6.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  2.4735829E+04  3.8424589E+08  6.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  2.5078444E+04  3.8214772E+08  6.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  2.5408615E+04  3.7994190E+08  6.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  2.5728362E+04  3.7766404E+08  6.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  2.6038832E+04  3.7533451E+08  6.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  2.6340789E+04  3.7296692E+08  7.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  2.6634774E+04  3.7057077E+08  7.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  2.6921824E+04  3.6816169E+08  7.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  2.7202592E+04  3.6574914E+08  7.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  2.8272010E+04  3.5618280E+08  7.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  2.9270766E+04  3.4691278E+08  8.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  3.0204319E+04  3.3795043E+08  8.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  3.1021226E+04  3.2870173E+08  9.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  3.1755750E+04  3.1955471E+08  9.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  3.2433181E+04  3.1073707E+08  1.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  3.3068463E+04  3.0234023E+08  1.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  3.3646910E+04  2.9418063E+08  1.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  3.4166443E+04  2.8621104E+08  1.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  3.4650907E+04  2.7860026E+08  1.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  3.5053516E+04  2.7094505E+08  1.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  3.5386056E+04  2.6333809E+08  1.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  3.5689123E+04  2.5606546E+08  1.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  3.5968773E+04  2.4913436E+08  1.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  3.6227246E+04  2.4252550E+08  1.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  3.6467627E+04  2.3622754E+08  1.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  3.6692412E+04  2.3022690E+08  1.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  3.6902661E+04  2.2450288E+08  1.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  3.7102732E+04  2.1905672E+08  1.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  3.7286271E+04  2.1382808E+08  1.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  3.7445618E+04  2.0875606E+08  1.7937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  3.7579456E+04  2.0382078E+08  1.8437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  3.7696029E+04  1.9905494E+08  1.8937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  3.7804288E+04  1.9449152E+08  1.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  3.7905494E+04  1.9012160E+08  1.9937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  3.7999754E+04  1.8593152E+08  2.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  3.8086208E+04  1.8190428E+08  2.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  3.8165891E+04  1.7803331E+08  2.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  3.8238576E+04  1.7430690E+08  2.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  3.8307057E+04  1.7072783E+08  2.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  3.8369168E+04  1.6727703E+08  2.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  3.8429999E+04  1.6396800E+08  2.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  3.8487091E+04  1.6078158E+08  2.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  3.8540564E+04  1.5771075E+08  2.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  3.8592181E+04  1.5475561E+08  2.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  3.8640442E+04  1.5190346E+08  2.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  3.8685910E+04  1.4915050E+08  2.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  3.8724832E+04  1.4647691E+08  2.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  3.8762133E+04  1.4389655E+08  2.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  3.8793546E+04  1.4138878E+08  2.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  3.8890304E+04  1.2777102E+08  3.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  118            3.0000000E+02  3.9629648E+07                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.
  3.7375201E+02  5.9800322E+08  6.2500000E-07                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=1
  7.4750369E+02  5.9800295E+08  1.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=2
  1.1212493E+03  5.9799962E+08  1.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=3
  1.4949858E+03  5.9799431E+08  2.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=4
  1.8686951E+03  5.9798245E+08  3.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=5
  2.2421854E+03  5.9791611E+08  3.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=6
  2.6152245E+03  5.9776561E+08  4.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=7
  2.9876842E+03  5.9753685E+08  5.0000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=8
  3.3594944E+03  5.9724346E+08  5.6250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=9
  3.7306161E+03  5.9689857E+08  6.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=10
  4.1010264E+03  5.9651294E+08  6.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=11
  4.4707122E+03  5.9609495E+08  7.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=12
  4.8396645E+03  5.9565101E+08  8.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=13
  5.2078774E+03  5.9518599E+08  8.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=14
  5.2078774E+03  5.5550692E+08  9.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=15
  5.2078774E+03  5.2078774E+08  1.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=16
  5.2078774E+03  4.9015317E+08  1.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=17
  5.4457140E+03  4.8406347E+08  1.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=18
  5.6976145E+03  4.7979912E+08  1.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=19
  5.9487128E+03  4.7589703E+08  1.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=20
  6.1991896E+03  4.7231921E+08  1.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=21
  6.4489404E+03  4.6901385E+08  1.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=22
  6.6981231E+03  4.6595639E+08  1.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=23
  6.9468799E+03  4.6312533E+08  1.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=24
  7.1950798E+03  4.6048511E+08  1.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=25
  7.4429346E+03  4.5802674E+08  1.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=26
  7.6904197E+03  4.5572858E+08  1.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=27
  7.9374590E+03  4.5356909E+08  1.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=28
  8.1843352E+03  4.5154953E+08  1.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=29
  8.4307616E+03  4.4964062E+08  1.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=30
  8.6769124E+03  4.4784064E+08  1.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=31
  8.9229009E+03  4.4614505E+08  2.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=32
  9.1685944E+03  4.4453791E+08  2.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=33
  9.4139452E+03  4.4300919E+08  2.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=34
  9.6591342E+03  4.4156042E+08  2.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=35
  9.9041611E+03  4.4018494E+08  2.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=36
  1.0148948E+04  4.3887343E+08  2.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=37
  1.0393402E+04  4.3761694E+08  2.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=38
  1.0637695E+04  4.3641826E+08  2.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=39
  1.1125794E+04  4.3417734E+08  2.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=40
  1.1613042E+04  4.3211317E+08  2.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=41
  1.2099447E+04  4.3020257E+08  2.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=42
  1.2585203E+04  4.2843243E+08  2.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=43
  1.3070305E+04  4.2678547E+08  3.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=44
  1.3554476E+04  4.2523847E+08  3.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=45
  1.4037982E+04  4.2378814E+08  3.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=46
  1.4520832E+04  4.2242422E+08  3.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=47
  1.5003024E+04  4.2113753E+08  3.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=48
  1.5484555E+04  4.1992014E+08  3.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=49
  1.5965258E+04  4.1876086E+08  3.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=50
  1.6445274E+04  4.1765776E+08  3.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=51
  1.6924625E+04  4.1660617E+08  4.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=52
  1.7403309E+04  4.1560141E+08  4.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=53
  1.7881322E+04  4.1463936E+08  4.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=54
  1.8358662E+04  4.1371633E+08  4.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=55
  1.8835326E+04  4.1282906E+08  4.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=56
  1.9311311E+04  4.1197463E+08  4.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=57
  1.9786539E+04  4.1114886E+08  4.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=58
  2.0261059E+04  4.1035055E+08  4.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=59
  2.0734894E+04  4.0957815E+08  5.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=60
  2.1208042E+04  4.0882972E+08  5.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=61
  2.1680500E+04  4.0810353E+08  5.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=62
  2.2152264E+04  4.0739797E+08  5.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=63
  2.2623333E+04  4.0671160E+08  5.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=64
  2.3093702E+04  4.0604311E+08  5.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=65
  2.3563369E+04  4.0539129E+08  5.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=66
  2.4032330E+04  4.0475504E+08  5.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=67
  2.4500583E+04  4.0413334E+08  6.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=68
  2.4968125E+04  4.0352525E+08  6.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=69
  2.5430222E+04  4.0285499E+08  6.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=70
  2.5859299E+04  4.0169785E+08  6.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=71
  2.6254170E+04  4.0006354E+08  6.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=72
  2.6627774E+04  3.9817232E+08  6.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=73
  2.6984798E+04  3.9610713E+08  6.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=74
  2.7328066E+04  3.9391806E+08  6.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=75
  2.7659511E+04  3.9163909E+08  7.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=76
  2.7980607E+04  3.8929541E+08  7.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=77
  2.8292538E+04  3.8690650E+08  7.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=78
  2.8596285E+04  3.8448786E+08  7.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=79
  2.9741343E+04  3.7469409E+08  7.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=80
  3.0745963E+04  3.6439660E+08  8.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=81
  3.1604555E+04  3.5361740E+08  8.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=82
  3.2372816E+04  3.4302322E+08  9.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=83
  3.3076912E+04  3.3284943E+08  9.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=84
  3.3729552E+04  3.2315738E+08  1.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=85
  3.4342079E+04  3.1398472E+08  1.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=86
  3.4918155E+04  3.0529534E+08  1.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=87
  3.5455569E+04  2.9701000E+08  1.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=88
  3.5936060E+04  2.8893315E+08  1.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=89
  3.6385592E+04  2.8124129E+08  1.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=90
  3.6788537E+04  2.7377516E+08  1.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=91
  3.7125885E+04  2.6637407E+08  1.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=92
  3.7426651E+04  2.5923221E+08  1.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=93
  3.7695943E+04  2.5235778E+08  1.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=94
  3.7943294E+04  2.4578652E+08  1.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=95
  3.8171566E+04  2.3950786E+08  1.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=96
  3.8382832E+04  2.3350772E+08  1.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=97
  3.8581985E+04  2.2779032E+08  1.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=98
  3.8770127E+04  2.2233765E+08  1.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=99
  3.8946466E+04  2.1712315E+08  1.7937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=100
  3.9111258E+04  2.1212886E+08  1.8437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=101
  3.9259452E+04  2.0731064E+08  1.8937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=102
  3.9383267E+04  2.0261488E+08  1.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=103
  3.9486298E+04  1.9805040E+08  1.9937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=104
  3.9572701E+04  1.9362790E+08  2.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=105
  3.9653187E+04  1.8938836E+08  2.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=106
  3.9725978E+04  1.8531069E+08  2.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=107
  3.9796105E+04  1.8140675E+08  2.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=108
  3.9860989E+04  1.7765343E+08  2.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=109
  3.9918645E+04  1.7403224E+08  2.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=110
  3.9970667E+04  1.7054151E+08  2.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=111
  4.0015243E+04  1.6716551E+08  2.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=112
  4.0053919E+04  1.6390350E+08  2.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=113
  4.0089096E+04  1.6075828E+08  2.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=114
  4.0116981E+04  1.5770803E+08  2.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=115
  4.0143991E+04  1.5477201E+08  2.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=116
  4.0169774E+04  1.5194241E+08  2.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=117
  4.0191206E+04  1.4920169E+08  2.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=118
    0                                                                           Line 6 : number of output p-y curves
    2  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.1642985E-01 -3.0319856E-06  2.0000000E+04 -7.5865920E+01  6.0501485E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  1.1232162E-01  1.1863441E+05  1.9531925E+04 -8.0159144E+01  6.0501485E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  1.0822045E-01  2.3438310E+05  1.9038220E+04 -8.4409127E+01  6.0501485E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  1.0413323E-01  3.4709305E+05  1.8519165E+04 -8.8609356E+01  6.0501485E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  1.0006666E-01  4.5661307E+05  1.7975077E+04 -9.2753192E+01  6.0480709E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  9.6027264E-02  5.6279398E+05  1.7406316E+04 -9.6833870E+01  6.0461835E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  9.2021383E-02  6.6548886E+05  1.6813281E+04 -1.0084449E+02  6.0449316E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  8.8055134E-02  7.6455334E+05  1.6196413E+04 -1.0477804E+02  6.0438997E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  8.4134425E-02  8.5984582E+05  1.5556197E+04 -1.0862734E+02  6.0419121E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  8.0264949E-02  9.5122771E+05  1.4893160E+04 -1.1238510E+02  6.0403810E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  7.6452165E-02  1.0385637E+06  1.4207873E+04 -1.1604387E+02  6.0391700E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  7.2701291E-02  1.1217222E+06  1.3500953E+04 -1.1959606E+02  6.0381925E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  6.9017295E-02  1.2005752E+06  1.2773063E+04 -1.2303392E+02  6.0366992E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  6.5404895E-02  1.2749989E+06  1.2024913E+04 -1.2634955E+02  6.0353662E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  6.1868547E-02  1.3448741E+06  1.1257259E+04 -1.2953487E+02  6.0342494E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  5.8412433E-02  1.4100860E+06  1.0470910E+04 -1.3258162E+02  6.0333073E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  5.5040457E-02  1.4705250E+06  9.6667210E+03 -1.3548133E+02  6.0325090E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  5.1756237E-02  1.5260867E+06  8.8456009E+03 -1.3822536E+02  6.0316871E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  4.8563102E-02  1.5766722E+06  8.0085104E+03 -1.4080479E+02  6.0307261E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  4.5464085E-02  1.6221888E+06  7.1564646E+03 -1.4321048E+02  6.0299128E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  4.2461916E-02  1.6625498E+06  6.2905342E+03 -1.4543299E+02  6.0292291E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  3.9559017E-02  1.6976752E+06  5.4118475E+03 -1.4746255E+02  6.0286606E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  3.6757494E-02  1.7274920E+06  4.5215928E+03 -1.4928902E+02  6.0281963E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  3.4059135E-02  1.7519343E+06  3.6210203E+03 -1.5090183E+02  6.0278275E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  3.1465408E-02  1.7709442E+06  2.7114452E+03 -1.5228986E+02  6.0275478E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  2.8977451E-02  1.7844717E+06  1.7942513E+03 -1.5344143E+02  6.0273524E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  2.6596077E-02  1.7924752E+06  8.7089488E+02 -1.5434405E+02  6.0272382E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  2.4321766E-02  1.7949224E+06 -5.7090379E+01 -1.5498437E+02  6.0272035E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  2.2154663E-02  1.7917902E+06 -9.8808712E+02 -1.5534788E+02  6.0272481E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  2.0094582E-02  1.7830654E+06 -1.9203867E+03 -1.5541866E+02  6.0273728E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  1.8141000E-02  1.7687455E+06 -2.8457043E+03 -1.5302052E+02  6.0275802E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02  1.6293056E-02  1.7489169E+06 -3.7373332E+03 -1.4418912E+02  6.0278730E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02  1.4549562E-02  1.7238975E+06 -4.5744079E+03 -1.3483578E+02  6.0282520E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02  1.2909017E-02  1.6940240E+06 -5.3540999E+03 -1.2506156E+02  6.0287193E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02  1.1369629E-02  1.6596483E+06 -6.0741760E+03 -1.1496379E+02  6.0292779E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02  9.9293372E-03  1.6211339E+06 -6.7329744E+03 -1.0463567E+02  6.0299320E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02  8.5858302E-03  1.5788526E+06 -7.3293789E+03 -9.4165837E+01  6.0306871E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02  7.3365722E-03  1.5331814E+06 -7.8627907E+03 -8.3638107E+01  6.0315496E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02  6.1788240E-03  1.4844991E+06 -8.3330984E+03 -7.3131130E+01  6.0323345E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02  5.1096683E-03  1.4331842E+06 -8.7406465E+03 -6.2718223E+01  6.0329951E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02  4.1260334E-03  1.3796114E+06 -9.0862027E+03 -5.2467197E+01  6.0337374E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02  3.2247123E-03  1.3241498E+06 -9.3709249E+03 -4.2440185E+01  6.0345693E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02  2.4023850E-03  1.2671603E+06 -9.5963261E+03 -3.2693567E+01  6.0355003E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02  1.6556402E-03  1.2089938E+06 -9.7642406E+03 -2.3277922E+01  6.0365414E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02  9.8099589E-04  1.1499894E+06 -9.8767885E+03 -1.4238038E+01  6.0377055E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02  3.7492005E-04  1.0904724E+06 -9.9363415E+03 -5.6129583E+00  6.0385431E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02 -1.6614507E-04  1.0307533E+06 -9.9454888E+03  2.5638582E+00  6.0392707E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02 -6.4576714E-04  9.7112652E+05 -9.9070039E+03  1.0264444E+01  6.0400867E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02 -1.0675083E-03  9.1186926E+05 -9.8238119E+03  1.7466199E+01  6.0410037E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02 -1.4349087E-03  8.5324078E+05 -9.6989582E+03  2.4151704E+01  6.0420366E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02 -1.7514709E-03  7.9548176E+05 -9.5355776E+03  3.0308503E+01  6.0432035E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02 -2.0206453E-03  7.3881385E+05 -9.3368655E+03  3.5928866E+01  6.0442514E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02 -2.2458155E-03  6.8343937E+05 -9.1060504E+03  4.1009492E+01  6.0447519E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02 -2.4302828E-03  6.2954124E+05 -8.8463684E+03  4.5551175E+01  6.0453238E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02 -2.5772609E-03  5.7728295E+05 -8.5610391E+03  4.9558589E+01  6.0459805E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02 -2.6898655E-03  5.2680877E+05 -8.2532434E+03  5.3039984E+01  6.0467385E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02 -2.7711058E-03  4.7824403E+05 -7.9261028E+03  5.6006873E+01  6.0476192E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -2.8238774E-03  4.3169554E+05 -7.5826611E+03  5.8473707E+01  6.0486496E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -2.8509557E-03  3.8725210E+05 -7.2258673E+03  6.0457552E+01  6.0498650E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -2.8549903E-03  3.4498513E+05 -6.8585614E+03  6.1977766E+01  6.0501485E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -2.8384974E-03  3.0494936E+05 -6.4834613E+03  6.3055584E+01  6.0501485E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02 -2.8038591E-03  2.6718360E+05 -6.1031530E+03  6.3713862E+01  6.0501485E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02 -2.7533228E-03  2.3171153E+05 -5.7200810E+03  6.3976790E+01  6.0501485E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02 -2.6889990E-03  1.9854262E+05 -5.3365419E+03  6.3869581E+01  6.0501485E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02 -2.6128613E-03  1.6767302E+05 -4.9546786E+03  6.3418183E+01  6.0501485E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02 -2.5267467E-03  1.3908648E+05 -4.5764771E+03  6.2648990E+01  6.0501485E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02 -2.4323561E-03  1.1275530E+05 -4.2037644E+03  6.1588579E+01  6.0501485E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02 -2.3312562E-03  8.8641307E+04 -3.8382083E+03  6.0263450E+01  6.0501485E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02 -2.2248819E-03  6.6696800E+04 -3.4813186E+03  5.8699786E+01  6.0501485E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02 -2.1145390E-03  4.6865484E+04 -3.1344495E+03  5.6923229E+01  6.0501485E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02 -2.0014074E-03  2.9083405E+04 -2.7988038E+03  5.4958673E+01  6.0501485E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02 -1.8865454E-03  1.3279838E+04 -2.4754376E+03  5.2830074E+01  6.0501485E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02 -1.7708931E-03 -6.2184617E+02 -2.1652666E+03  5.0560275E+01  6.0501485E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02 -1.6552778E-03 -1.2703361E+04 -1.8690732E+03  4.8170857E+01  6.0501485E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02 -1.5404184E-03 -2.3050724E+04 -1.5875146E+03  4.5681995E+01  6.0501485E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -1.4269306E-03 -3.1753536E+04 -1.3211316E+03  4.3112347E+01  6.0501485E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -1.3153323E-03 -3.8904303E+04 -1.0703577E+03  4.0478950E+01  6.0501485E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -1.2060488E-03 -4.4597828E+04 -8.3552942E+02  3.7797139E+01  6.0501485E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02 -1.0994190E-03 -4.8930656E+04 -6.1689655E+02  3.5080487E+01  6.0501485E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02 -9.9570074E-04 -5.2000587E+04 -4.1463283E+02  3.2340752E+01  6.0501485E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02 -8.9507664E-04 -5.3906250E+04 -2.2884701E+02  2.9587855E+01  6.0501485E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02 -7.9766011E-04 -5.4746751E+04 -5.9593833E+01  2.6829870E+01  6.0501485E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02 -7.0350115E-04 -5.4621376E+04  9.3114848E+01  2.4073024E+01  6.0501485E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02 -6.1259231E-04 -5.3629372E+04  2.2929911E+02  2.1321729E+01  6.0501485E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02 -5.2487456E-04 -5.1869787E+04  3.4900015E+02  1.8578619E+01  6.0501485E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02 -4.4024321E-04 -4.9441371E+04  4.5226984E+02  1.5844611E+01  6.0501485E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02 -3.5855374E-04 -4.6442549E+04  5.3916062E+02  1.3118983E+01  6.0501485E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02 -2.7962773E-04 -4.2971443E+04  6.0971596E+02  1.0399463E+01  6.0501485E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02 -2.0325864E-04 -3.9125957E+04  6.6396139E+02  7.6823489E+00  6.0501485E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02 -1.2921765E-04 -3.5003907E+04  7.0189635E+02  4.9626370E+00  6.0501485E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02 -5.7259480E-05 -3.0703201E+04  7.2348678E+02  2.2341726E+00  6.0501485E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02  1.2871765E-05 -2.6322065E+04  7.2865877E+02 -5.1017673E-01  6.0501485E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02  8.1436777E-05 -2.1959296E+04  7.1729325E+02 -3.2783283E+00  6.0501485E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02  1.4869515E-04 -1.7714546E+04  6.8922196E+02 -6.0787686E+00  6.0501485E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02  2.1489946E-04 -1.3688632E+04  6.4422471E+02 -8.9203135E+00  6.0501485E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02  2.8028927E-04 -9.9838496E+03  5.8202824E+02 -1.1811843E+01  6.0501485E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02  3.4508500E-04 -6.7042933E+03  5.0230669E+02 -1.4762009E+01  6.0501485E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02  4.0948182E-04 -3.9561693E+03  4.0468392E+02 -1.7778914E+01  6.0501485E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02  4.7364323E-04 -1.8480863E+03  2.8873789E+02 -2.0869762E+01  6.0501485E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02  5.3769467E-04 -4.9131465E+02  1.5400719E+02 -2.4040471E+01  6.0501485E+11 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02  6.0171688E-04  0.0000000E+00  0.0000000E+00 -2.7295259E+01  6.0501485E+11 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.2779656E+00 -7.7456961E-05  8.0000000E+04 -1.6859772E+02  5.9800310E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  1.2410367E+00  4.8804391E+05  7.8958614E+04 -1.7853089E+02  5.9800310E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  1.2041372E+00  9.6965189E+05  7.7857712E+04 -1.8843635E+02  5.9800310E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  1.1672961E+00  1.4444586E+06  7.6697494E+04 -1.9830319E+02  5.9799487E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  1.1305419E+00  1.9121004E+06  7.5478224E+04 -2.0812008E+02  5.9797341E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  1.0939028E+00  2.3722153E+06  7.4200238E+04 -2.1787523E+02  5.9785827E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  1.0574066E+00  2.8244438E+06  7.2863943E+04 -2.2755633E+02  5.9762966E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  1.0210805E+00  3.2684293E+06  7.1469823E+04 -2.3715055E+02  5.9730912E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  9.8495146E-01  3.7038183E+06  7.0018438E+04 -2.4664447E+02  5.9692115E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  9.4904574E-01  4.1302610E+06  6.8510432E+04 -2.5602405E+02  5.9647714E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  9.1338931E-01  4.5474121E+06  6.6946536E+04 -2.6527457E+02  5.9599668E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  8.7800756E-01  4.9549309E+06  6.5327571E+04 -2.7438057E+02  5.9549793E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  8.4292535E-01  5.3524821E+06  6.3654452E+04 -2.8332578E+02  4.8636826E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  8.0823931E-01  5.7397148E+06  6.1928169E+04 -2.9210174E+02  4.7911651E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  7.7398455E-01  6.1163024E+06  6.0149783E+04 -3.0069372E+02  4.7346488E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  7.4019485E-01  6.4819255E+06  5.8320442E+04 -3.0908655E+02  4.6859330E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  7.0690312E-01  6.8362721E+06  5.6441389E+04 -3.1726460E+02  4.6435450E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  6.7414139E-01  7.1790382E+06  5.4513959E+04 -3.2521182E+02  4.6064939E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  6.4194071E-01  7.5099284E+06  5.2539589E+04 -3.3291169E+02  4.5738741E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  6.1033111E-01  7.8286564E+06  5.0519812E+04 -3.4034721E+02  4.5450092E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  5.7934161E-01  8.1349459E+06  4.8456268E+04 -3.4750089E+02  4.5194238E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  5.4900010E-01  8.4285309E+06  4.6350701E+04 -3.5435470E+02  4.4965738E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  5.1933340E-01  8.7091567E+06  4.4204967E+04 -3.6089011E+02  4.4761223E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  4.9036714E-01  8.9765804E+06  4.2021032E+04 -3.6708802E+02  4.4578545E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  4.6212579E-01  9.2305714E+06  3.9800982E+04 -3.7292876E+02  4.4414312E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  4.3463263E-01  9.4709125E+06  3.7547019E+04 -3.7839206E+02  4.4266509E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  4.0790970E-01  9.6974005E+06  3.5261472E+04 -3.8345708E+02  4.4134051E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  3.8197778E-01  9.9098466E+06  3.2946794E+04 -3.8810235E+02  4.4015371E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  3.5685638E-01  1.0108078E+07  3.0605569E+04 -3.9230581E+02  4.3908751E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  3.3256373E-01  1.0291938E+07  2.8240518E+04 -3.9604478E+02  4.3813042E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  3.0911673E-01  1.0461286E+07  2.4728205E+04 -7.7472617E+02  4.3727764E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02  2.8653099E-01  1.0602486E+07  2.0138526E+04 -7.5516674E+02  4.3658729E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02  2.6481951E-01  1.0716238E+07  1.5684829E+04 -7.2939897E+02  4.3604235E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02  2.4399277E-01  1.0803465E+07  1.1267423E+04 -7.4306972E+02  4.3563194E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02  2.2405881E-01  1.0863675E+07  6.7817925E+03 -7.5214035E+02  4.3535294E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02  2.0502318E-01  1.0896538E+07  2.2561571E+03 -7.5640480E+02  4.3520211E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02  1.8688892E-01  1.0901900E+07 -2.2801758E+03 -7.5570617E+02  4.3517760E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02  1.6965652E-01  1.0879786E+07 -6.7971171E+03 -7.4994091E+02  4.3527888E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02  1.5332393E-01  1.0830404E+07 -1.1268660E+04 -7.4057348E+02  4.3550671E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02  1.3788661E-01  1.0754093E+07 -1.5715007E+04 -7.4154197E+02  4.3586336E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02  1.2333753E-01  1.0650820E+07 -2.0155506E+04 -7.3862442E+02  4.3635512E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02  1.0966715E-01  1.0520692E+07 -2.4566462E+04 -7.3169425E+02  4.3698473E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02  9.6863493E-02  1.0363964E+07 -2.8923446E+04 -7.2063375E+02  4.3776488E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02  8.4912129E-02  1.0181038E+07 -3.3201339E+04 -7.0533058E+02  4.3870478E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02  7.3796218E-02  9.9724684E+06 -3.7374349E+04 -6.8567271E+02  4.3981185E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02  6.3496585E-02  9.7389701E+06 -4.1415990E+04 -6.6154096E+02  4.4110387E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02  5.3991784E-02  9.4814179E+06 -4.5299006E+04 -6.3279771E+02  4.4260225E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02  4.5258173E-02  9.2008536E+06 -4.8995208E+04 -5.9926963E+02  4.4433183E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02  3.7270021E-02  8.8984919E+06 -5.2475177E+04 -5.6072015E+02  4.4630875E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02  2.9999635E-02  8.5757290E+06 -5.5672156E+04 -5.0493965E+02  4.4856652E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02  2.3417501E-02  8.2345818E+06 -5.8402667E+04 -4.0523049E+02  4.5114993E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02  1.7492454E-02  7.8786491E+06 -6.0551452E+04 -3.1103135E+02  4.5406931E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02  1.2192050E-02  7.5113320E+06 -6.2152442E+04 -2.2263173E+02  4.5737437E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02  7.4828639E-03  7.1358227E+06 -6.3241094E+04 -1.4025250E+02  4.6109634E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02  3.3308059E-03  6.7550972E+06 -6.3853998E+04 -6.4048633E+01  4.6528672E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02 -2.9859907E-04  6.3719092E+06 -6.4028480E+04  5.8879114E+00  4.7000108E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02 -3.4399440E-03  5.9887867E+06 -6.3802242E+04  6.9524776E+01  4.7530100E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -6.1276895E-03  5.6080310E+06 -6.3213011E+04  1.2688537E+02  4.8126345E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -8.3959368E-03  5.2317174E+06 -6.2298221E+04  1.7804478E+02  4.8953469E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -1.0279448E-02  4.8616979E+06 -6.1094630E+04  2.2315214E+02  5.9562121E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -1.1869112E-02  4.4996238E+06 -5.9634177E+04  2.6366549E+02  5.9605754E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02 -1.3187014E-02  4.1469600E+06 -5.7944210E+04  2.9965684E+02  5.9645694E+11 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02 -1.4254619E-02  3.8050089E+06 -5.6051570E+04  3.3122335E+02  5.9681507E+11 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02 -1.5092706E-02  3.4749129E+06 -5.3982446E+04  3.5848464E+02  5.9712827E+11 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02 -1.5721296E-02  3.1576595E+06 -5.1762251E+04  3.8158014E+02  5.9739412E+11 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02 -1.6159599E-02  2.8540860E+06 -4.9415512E+04  4.0066642E+02  5.9761203E+11 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02 -1.6425973E-02  2.5648848E+06 -4.6965769E+04  4.1591458E+02  5.9778336E+11 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02 -1.6537883E-02  2.2906102E+06 -4.4435502E+04  4.2750768E+02  5.9789380E+11 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02 -1.6511873E-02  2.0316845E+06 -4.1846064E+04  4.3563814E+02  5.9795050E+11 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02 -1.6363543E-02  1.7884052E+06 -3.9217634E+04  4.4050535E+02  5.9798458E+11 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02 -1.6107548E-02  1.5609516E+06 -3.6569177E+04  4.4231347E+02  5.9799180E+11 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02 -1.5757581E-02  1.3493932E+06 -3.3918430E+04  4.4126910E+02  5.9799603E+11 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02 -1.5326379E-02  1.1536961E+06 -3.1281885E+04  4.3757918E+02  5.9799902E+11 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02 -1.4825724E-02  9.7373106E+05 -2.8674801E+04  4.3144891E+02  5.9800063E+11 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02 -1.4266449E-02  8.0928055E+05 -2.6111215E+04  4.2307976E+02  5.9800219E+11 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -1.3658456E-02  6.6004630E+05 -2.3603973E+04  4.1266762E+02  5.9800299E+11 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -1.3010727E-02  5.2565616E+05 -2.1164766E+04  4.0040116E+02  5.9800307E+11 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -1.2331354E-02  4.0567098E+05 -1.8804182E+04  3.8646023E+02  5.9800318E+11 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02 -1.1627559E-02  2.9959103E+05 -1.6531758E+04  3.7101453E+02  5.9800322E+11 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02 -1.0905729E-02  2.0686220E+05 -1.4356047E+04  3.5422236E+02  5.9800322E+11 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02 -1.0171445E-02  1.2688163E+05 -1.2284691E+04  3.3622959E+02  5.9800322E+11 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02 -9.4295236E-03  5.9003041E+04 -1.0324496E+04  3.1716879E+02  5.9800322E+11 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02 -8.6840498E-03  2.5414610E+03 -8.4815142E+03  2.9715849E+02  5.9800322E+11 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02 -7.9384230E-03 -4.3222459E+04 -6.7611306E+03  2.7630269E+02  5.9800322E+11 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02 -7.1953982E-03 -7.9038702E+04 -5.1681511E+03  2.5469049E+02  5.9800322E+11 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02 -6.4571316E-03 -1.0568466E+05 -3.7068917E+03  2.3239596E+02  5.9800322E+11 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02 -5.7252273E-03 -1.2396245E+05 -2.3812696E+03  2.0947810E+02  5.9800322E+11 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02 -5.0007855E-03 -1.3469680E+05 -1.1948919E+03  1.8598113E+02  5.9800322E+11 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02 -4.2844525E-03 -1.3873339E+05 -1.5114390E+02  1.6193486E+02  5.9800322E+11 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02 -3.5764713E-03 -1.3693782E+05  7.4672658E+02  1.3735530E+02  5.9800322E+11 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02 -2.8767338E-03 -1.3019499E+05  1.4955290E+03  1.1224551E+02  5.9800322E+11 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02 -2.1848341E-03 -1.1940896E+05  2.0920555E+03  8.6596632E+01  5.9800322E+11 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02 -1.5001229E-03 -1.0550330E+05  2.5330127E+03  6.0389119E+01  5.9800322E+11 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02 -8.2176297E-04 -8.9421731E+04  2.8149629E+03  3.3594282E+01  5.9800322E+11 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02 -1.4878628E-04 -7.2129149E+04  2.9342738E+03  6.1760053E+00  5.9800322E+11 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02  5.1984821E-04 -5.4612929E+04  2.8870801E+03 -2.1907244E+01  5.9800322E+11 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02  1.1851950E-03 -3.7884383E+04  2.6692579E+03 -5.0700142E+01  5.9800322E+11 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02  1.8482611E-03 -2.2980357E+04  2.2764136E+03 -8.0247948E+01  5.9800322E+11 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02  2.5099438E-03 -1.0964844E+04  1.7038889E+03 -1.1059364E+02  5.9800322E+11 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02  3.1709664E-03 -2.9305028E+03  9.4678368E+02 -1.4177475E+02  5.9800322E+11 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02  3.8318126E-03  0.0000000E+00  0.0000000E+00 -1.7381981E+02  5.9800322E+11 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+04  1.1642985E-01  1.7949224E+06  2.0000000E+04 -6.8470475E-04     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  8.0000000E+04  1.2779656E+00  1.0901900E+07  8.0000000E+04 -6.1548141E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
